#!/usr/bin/env python3
"""Puts the site together: copies its files into SITE, the scripts and the style sheet without
their comments, writes the service worker with the list of every file and a cache name that
changes whenever any of them does, and packs the site into ZIP under one folder of the zip's name,
ready for any static web server.

    build_site.py SITE ZIP WORKER_TEMPLATE FILE...
"""
import hashlib
import json
import os
import re
import shutil
import sys
import zipfile


def served(name, text):
    """What a browser downloads of a script or a style sheet: the comments and the indentation are
    for the people who read the sources, and leaving them out takes 2 KB off the site gzipped,
    which keeps it within its budget. Only what cannot be part of a string goes, since none of
    the strings spans lines: a script's whole comment lines, a style sheet's comments (none of
    its strings holds one), and the blanks that start a line."""
    if name.endswith(".css"):
        text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    lines = (line.strip() for line in text.splitlines())
    return "".join(line + "\n" for line in lines if line and not line.startswith("//"))


def copy(path, site_path):
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    if name.endswith((".js", ".css")):
        data = served(name, data.decode("utf-8")).encode("utf-8")
    with open(site_path, "wb") as f:
        f.write(data)
    return data


def main():
    site, zip_path, worker, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    digest = hashlib.sha256()
    names = []
    for path in files:
        name = os.path.basename(path)
        digest.update(name.encode() + b"\0" + copy(path, os.path.join(site, name)))
        names.append(name)
    # The folder itself is how the page is usually asked for.
    urls = ["./"] + sorted(names)
    with open(worker, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@CACHE@", "brevant-" + digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(urls))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(served("sw.js", text))
    names.append("sw.js")

    folder = os.path.splitext(os.path.basename(zip_path))[0]
    with zipfile.ZipFile(zip_path + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name in sorted(names):
            # A fixed date, so the same site makes the same zip.
            info = zipfile.ZipInfo(f"{folder}/{name}", date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(site, name), "rb") as f:
                z.writestr(info, f.read())
    os.replace(zip_path + ".part", zip_path)


main()
