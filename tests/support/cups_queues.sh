# PDF queues of a test's own on the CUPS server, so that the shared queue is
# never changed: cups-pdf queues with a default paper, optionally without a
# paper in their list, each writing its PDFs to a folder of its own.
# Sourced; the caller removes each queue it made (remove_pdf_queue).

# make_pdf_queue NAME PAPER [ONLY]: the queue NAME, whose paper is PAPER;
# given ONLY (such as "A4|A3"), its PPD lists those papers alone and no
# custom size, as a printer made for them does. Prints the folder its PDFs
# land in.
make_pdf_queue() {
  local name=$1 paper=$2 only=${3:-} ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  local out=/var/spool/cups-pdf/$name
  if [ -n "$only" ]; then
    # The custom size's code runs over three lines, up to its "*End".
    awk -v only="^($only)$" '
      /^\*CustomPageSize/ { skip = 1 }
      skip { if (/^\*End/) skip = 0; next }
      /^\*(ParamCustomPageSize|MaxMedia|NonUIOrderDependency.*CustomPageSize)/ { next }
      match($0, /^\*(PageSize|PageRegion|ImageableArea|PaperDimension) [^\/:]+/) {
        key = substr($0, 1, RLENGTH); sub(/^[^ ]+ /, "", key)
        if (key !~ only) next
      }
      { print }' "$ppd" >"/tmp/$name.ppd"
    ppd=/tmp/$name.ppd
  fi
  mkdir -p "$out"
  chmod 1777 "$out"
  rm -f "$out"/*.pdf
  # cups-pdf reads the configuration named after the queue's device.
  printf 'Out %s\nAnonDirName %s\nLabel 1\n' "$out" "$out" >"/etc/cups/cups-pdf-$name.conf"
  lpadmin -p "$name" -E -v "cups-pdf:/$name" -P "$ppd" -o PageSize="$paper" 2>/dev/null
  rm -f "/tmp/$name.ppd"
  cupsenable "$name"
  cupsaccept "$name"
  echo "$out"
}

remove_pdf_queue() {
  lpadmin -x "$1" 2>/dev/null || true
  rm -rf "/var/spool/cups-pdf/$1" "/etc/cups/cups-pdf-$1.conf"
}

# queue_pdf FOLDER JOB: the PDF cups-pdf wrote for the queue's job number
# (its name ends in "job_JOB.pdf"), once it is there (up to 20 s).
queue_pdf() {
  local file=""
  for _ in $(seq 100); do
    file=$(find "$1" -name "*job_$2.pdf" 2>/dev/null | head -n 1)
    [ -n "$file" ] && [ -s "$file" ] && sleep 0.3 && echo "$file" && return 0
    sleep 0.2
  done
  return 1
}

# job_file JOB: the PDF the program handed to CUPS for the job (the server
# keeps it: PreserveJobFiles, see scripts/cups-pdf-queue.sh).
job_file() { printf '/var/spool/cups/d%05d-001' "$1"; }

# same_sheet SENT PRINTED: whether the first page the printer made shows
# what was sent, nothing cut or moved: at 40 dots per inch, the box that
# holds the ink is the same within 2 dots on each side, and under 2% of the
# pixels differ (the printer's PDF is drawn again by Ghostscript, which
# moves an edge by a dot, and its text cannot be read back).
same_sheet() {
  local dir
  dir=$(mktemp -d)
  pdftoppm -r 40 -gray -png -f 1 -l 1 "$1" "$dir/sent" 2>/dev/null
  pdftoppm -r 40 -gray -png -f 1 -l 1 "$2" "$dir/printed" 2>/dev/null
  local sent printed differ total
  sent=$(convert "$dir"/sent*.png -trim -format '%@' info:)
  printed=$(convert "$dir"/printed*.png -trim -format '%@' info:)
  differ=$(compare -metric AE -fuzz 25% "$dir"/sent*.png "$dir"/printed*.png null: 2>&1 || true)
  total=$(convert "$dir"/sent*.png -format '%[fx:w*h]' info:)
  rm -rf "$dir"
  local -a s p
  IFS='x+' read -r -a s <<<"$sent"
  IFS='x+' read -r -a p <<<"$printed"
  local near=yes i
  for i in 0 1 2 3; do
    [ $((s[i] - p[i])) -le 2 ] && [ $((p[i] - s[i])) -le 2 ] || near=""
  done
  [ -n "$near" ] && [ "${differ%%.*}" -lt $((total / 50)) ] 2>/dev/null && return 0
  echo "ink sent $sent, printed $printed; $differ of $total pixels differ" >&2
  return 1
}
