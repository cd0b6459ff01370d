# The thinnest stroke of a PDF's pages, in points: each stroke's line width
# times the scale of the matrix it is drawn under (q, Q and cm followed).
thinnest_stroke() {
  local file=$1 object
  for object in $(qpdf --show-pages "$file" | awk '/^ +[0-9]+ 0 R$/ { print $1 }'); do
    qpdf --show-object="$object" --filtered-stream-data "$file"
    printf '\nRESET\n'
  done | tr -s ' \t\r' '\n\n\n' | awk '
    function reset() { a = 1; b = 0; c = 0; d = 1; w = 1; n = 0; k = 0 }
    BEGIN { reset(); min = 1e9 }
    /^RESET$/ { reset(); next }
    /^q$/ { sa[n] = a; sb[n] = b; sc[n] = c; sd[n] = d; sw[n] = w; n++; k = 0; next }
    /^Q$/ { if (n > 0) { n--; a = sa[n]; b = sb[n]; c = sc[n]; d = sd[n]; w = sw[n] } k = 0; next }
    /^cm$/ {
      m1 = v[k - 5]; m2 = v[k - 4]; m3 = v[k - 3]; m4 = v[k - 2]
      na = m1 * a + m2 * c; nb = m1 * b + m2 * d
      nc = m3 * a + m4 * c; nd = m3 * b + m4 * d
      a = na; b = nb; c = nc; d = nd; k = 0; next }
    /^w$/ { w = v[k]; k = 0; next }
    /^(S|s|B|b|B\*|b\*)$/ {
      det = a * d - b * c; if (det < 0) det = -det
      width = w * sqrt(det); if (width < min) min = width; k = 0; next }
    /^-?[0-9.]+$/ { v[++k] = $0; next }
    { k = 0 }
    END { if (min == 1e9) print "none"; else printf "%.3f\n", min }'
}
