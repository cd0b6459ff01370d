#!/usr/bin/env bash
# Starts the CUPS server when it is not running and makes sure it has the PDF
# queue "VelmoraPDF" (cups-pdf), keeping every job's file in the spool folder
# so tests can read back exactly what the program sent.
set -euo pipefail
queue=VelmoraPDF

if ! lpstat -r >/dev/null 2>&1 || lpstat -r | grep -q 'not running'; then
  mkdir -p /run/cups
  /usr/sbin/cupsd
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    sleep 0.2
  done
fi
# cupsctl restarts the server when it changes a setting: wait until it
# answers again before asking it for the queue.
cupsctl PreserveJobFiles=Yes
for _ in $(seq 50); do
  lpstat -r 2>/dev/null | grep -q 'is running' && lpstat -v >/dev/null 2>&1 && break
  sleep 0.2
done
if ! lpstat -p "$queue" >/dev/null 2>&1; then
  lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
fi
cupsenable "$queue"
cupsaccept "$queue"
echo "$queue"
