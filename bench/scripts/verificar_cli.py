#!/usr/bin/env python3
"""The check of a large project: korvan_mp3_cli check of 100,000 tracks against a short script
that reads the same project and makes a stat, an open and a close of each file, in turns, the
page cache dropped before each run. Target: at most 1.0x the script.

  bench/scripts/verificar_cli.py BUILD/korvan_mp3_cli [--runs N] [--tracks N] [--dir FOLDER]
                                 [--other CLI]

The files are made in FOLDER (default /var/tmp: on a disk, so that dropping the cache counts).
With --other, a second program (an older build) runs in the same turns."""

import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum  # noqa: E402

PAR = r"""
import os, sys
with open(sys.argv[1], encoding="cp1252", newline="") as f:
    for linha in f.read().split("\r\n"):
        if not linha:
            continue
        caminho = linha.split(";")[3]
        os.stat(caminho)
        os.close(os.open(caminho, os.O_RDONLY | os.O_NONBLOCK))
"""


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("--runs", type=int, default=7)
    p.add_argument("--tracks", type=int, default=100000)
    p.add_argument("--dir", default="/var/tmp")
    p.add_argument("--other")
    a = p.parse_args()
    comum.avisar_sem_root()
    with tempfile.TemporaryDirectory(dir=a.dir) as pasta:
        musicas = os.path.join(pasta, "musicas")
        os.mkdir(musicas)
        faixas = []
        for i in range(1, a.tracks + 1):
            titulo = "Artista %d - Musica %d" % (i % 500, i)
            caminho = os.path.join(musicas, "%06d.mp3" % i)
            with open(caminho, "wb") as f:
                f.write(b"ID3")
            faixas.append((titulo, caminho))
        projeto = os.path.join(pasta, "grande.kvmp3")
        comum.escrever_projeto(projeto, faixas)
        par = os.path.join(pasta, "par.py")
        with open(par, "w") as f:
            f.write(PAR)
        lados = [("korvan", lambda: comum.medir([a.cli, "check", projeto])[0]),
                 ("script", lambda: comum.medir([sys.executable, par, projeto])[0])]
        if a.other:
            lados.append(("other", lambda: comum.medir([a.other, "check", projeto])[0]))
        r = comum.em_turnos(lados, a.runs)
        for nome, valores in r.items():
            print("check %-7s %d tracks: s %s" % (nome, a.tracks, comum.resumo(valores)))
        print("check korvan/script: %.2f (per-run ratios %.2f-%.2f)" % (
            comum.razao(r["korvan"], r["script"]),
            min(x / y for x, y in zip(r["korvan"], r["script"])),
            max(x / y for x, y in zip(r["korvan"], r["script"]))))
        if a.other:
            print("check korvan/other: %.2f" % comum.razao(r["korvan"], r["other"]))


if __name__ == "__main__":
    main()
