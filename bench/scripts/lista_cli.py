#!/usr/bin/env python3
"""The list command of a large project: for every format, korvan_mp3_cli writing the list of
10,000 and of 100,000 tracks, in turns, the page cache dropped before each run. Prints the median
time and peak memory of each size (min-max over the runs) and the growth 10k -> 100k.
Targets: peak memory at 100,000 rows at most 80 MB in every format; PDF growth at most 10.3x.

  bench/scripts/lista_cli.py BUILD/korvan_mp3_cli [--runs N] [--formats pdf,txt] [--other CLI]

With --other, a second program (an older build) runs in the same turns, and the ratio of the two
is printed for each format at 100,000 rows."""

import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum  # noqa: E402

ARTISTAS = ["Caetano Veloso", "Gal Costa", "Os Mutantes", "Elis Regina", "Tim Maia", "Jorge Ben",
            "Marisa Monte", "Djavan", "Rita Lee", "Legião Urbana", "Titãs", "Chico Buarque"]
MUSICAS = ["aquarela", "panis et circenses", "águas de março", "mas que nada", "construção",
           "oceano", "ovelha negra", "tempo perdido", "o senhor dos anéis", "rocky iii",
           "do leme ao pontal"]


def faixas(n):
    for i in range(1, n + 1):
        titulo = "%02d - %s - %s" % (i % 100, ARTISTAS[i % 12], MUSICAS[(i * 7) % 11])
        yield titulo, "/musicas/%s.mp3" % titulo


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--formats", default="txt,html,rtf,pdf")
    p.add_argument("--other")
    a = p.parse_args()
    comum.avisar_sem_root()
    programas = [("new", a.cli)] + ([("other", a.other)] if a.other else [])
    with tempfile.TemporaryDirectory() as pasta:
        projetos = {}
        for n in (10000, 100000):
            projetos[n] = os.path.join(pasta, "p%d.kvmp3" % n)
            comum.escrever_projeto(projetos[n], faixas(n))
        for formato in a.formats.split(","):
            lados = []
            for nome, programa in programas:
                for n in (10000, 100000):
                    saida = os.path.join(pasta, "%s%d.%s" % (nome, n, formato))
                    comando = [programa, "list", projetos[n], "--output", saida]
                    lados.append(("%s %d" % (nome, n), lambda c=comando: comum.medir(c)))
            r = comum.em_turnos(lados, a.runs)
            for nome, valores in r.items():
                print("%-5s %-12s time s %s   peak MB %s" % (
                    formato, nome, comum.resumo([v[0] for v in valores]),
                    comum.resumo([v[1] for v in valores])))
            for nome, _ in programas:
                tempos = lambda n: [v[0] for v in r["%s %d" % (nome, n)]]
                print("%-5s %-12s growth 10k->100k %.2fx" % (
                    formato, nome, comum.razao(tempos(100000), tempos(10000))))
            if a.other:
                print("%-5s new/other at 100k: time %.2f, peak %.2f" % (
                    formato, comum.razao([v[0] for v in r["new 100000"]],
                                         [v[0] for v in r["other 100000"]]),
                    comum.razao([v[1] for v in r["new 100000"]],
                                [v[1] for v in r["other 100000"]])))


if __name__ == "__main__":
    main()
