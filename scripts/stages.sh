# Sourced by scripts/test.sh: `stage NAME` starts a stage, and `stages_done`
# prints how long each took, the whole run last.
declare -a stage_names=() stage_seconds=()
stage_started=$SECONDS
run_started=$SECONDS
stage_close() {
  if [ ${#stage_names[@]} -gt ${#stage_seconds[@]} ]; then
    stage_seconds+=($((SECONDS - stage_started)))
  fi
}
stage() {
  stage_close
  stage_names+=("$1")
  stage_started=$SECONDS
  echo "== $1"
}
stages_done() {
  stage_close
  echo "== time by stage"
  for i in "${!stage_names[@]}"; do
    printf '%4d:%02d  %s\n' $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60)) "${stage_names[i]}"
  done
  local all=$((SECONDS - run_started))
  printf '%4d:%02d  the whole run\n' $((all / 60)) $((all % 60))
}
