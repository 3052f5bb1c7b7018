#!/usr/bin/env bash
# Starts the CUPS server if it is not running and makes a CUPS-PDF queue the
# default printer, so that printing tests go through a real spooler.
set -euo pipefail

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    $sudo mkdir -p /run/cups
    $sudo /usr/sbin/cupsd
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.2
    done
fi

if ! lpstat -p VellPDF >/dev/null 2>&1; then
    ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ {print $1; exit}')
    $sudo lpadmin -p VellPDF -E -v cups-pdf:/ -m "${ppd:-lsb/usr/cups-pdf/CUPS-PDF_opt.ppd}"
fi
$sudo lpadmin -d VellPDF
$sudo cupsenable VellPDF
$sudo cupsaccept VellPDF
lpstat -d
