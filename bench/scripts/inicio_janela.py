#!/usr/bin/env python3
"""The windows' program's start to its main window on the screen, against a bare Qt window's
start (BUILD/janela_nua), in turns on an Xvfb display of its own, the page cache dropped before
each run. A window counts as on the screen when the X server maps it (xev watches the root
window). Target: at most 1.5x the bare window. Also timed, for the reader: the same bare window
holding one line of text (janela_nua --text), whose first text loads the font database and a
font before the window is mapped, as every window that says anything must.

  bench/scripts/inicio_janela.py BUILD [--runs N] [--display :N] [--other PROGRAM]

The programs share a home and settings folder of their own, empty at the first run (a first start,
which writes the language); the runs after it are ordinary starts. With --other, a second build of
korvan_mp3 runs in the same turns."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum  # noqa: E402

# The main window's title ("korvan MP3 1.0"); the splash before it has none of its own.
TITULO = "korvan MP3 "
MAPA = re.compile(r"MapNotify event.*\n.*window (0x[0-9a-f]+)")


def nome_janela(display, janela):
    saida = subprocess.run(["xprop", "-display", display, "-id", janela, "WM_NAME"],
                           capture_output=True, text=True, errors="replace").stdout
    return saida.split("=", 1)[-1].strip().strip('"')


def tempo_ate_janela(comando, display, casa, titulo):
    """Seconds from the start of "comando" to the map of a window whose name holds "titulo"."""
    comum.esvaziar_cache()
    observador = subprocess.Popen(["xev", "-display", display, "-root", "-event", "substructure"],
                                  stdout=subprocess.PIPE, text=True, bufsize=1,
                                  errors="replace")
    time.sleep(0.3)
    ambiente = dict(os.environ, DISPLAY=display, HOME=casa, XDG_CONFIG_HOME=casa + "/.config")
    inicio = time.monotonic()
    programa = subprocess.Popen(comando, env=ambiente, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    try:
        bloco = ""
        while True:
            linha = observador.stdout.readline()
            if not linha:
                raise RuntimeError("xev ended")
            agora = time.monotonic()
            bloco = (bloco + linha)[-400:]
            m = MAPA.search(bloco)
            if m:
                bloco = ""
                if titulo in nome_janela(display, m.group(1)):
                    return agora - inicio
    finally:
        programa.kill()
        programa.wait()
        observador.kill()
        observador.wait()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build")
    p.add_argument("--runs", type=int, default=9)
    p.add_argument("--display", default=":62")
    p.add_argument("--other")
    a = p.parse_args()
    comum.avisar_sem_root()
    servidor = subprocess.Popen(["Xvfb", a.display, "-screen", "0", "1280x1024x24"],
                                stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    try:
        with tempfile.TemporaryDirectory() as casa:
            lados = [
                ("korvan", lambda: tempo_ate_janela([os.path.join(a.build, "korvan_mp3")],
                                                    a.display, casa, TITULO)),
                ("bare", lambda: tempo_ate_janela([os.path.join(a.build, "janela_nua")],
                                                  a.display, casa, "janela nua")),
                ("text", lambda: tempo_ate_janela([os.path.join(a.build, "janela_nua"), "--text"],
                                                  a.display, casa, "janela nua")),
            ]
            if a.other:
                lados.append(("other", lambda: tempo_ate_janela([a.other], a.display, casa,
                                                                TITULO)))
            r = comum.em_turnos(lados, a.runs)
    finally:
        servidor.kill()
        servidor.wait()
    for nome, valores in r.items():
        print("start %-7s s %s" % (nome, comum.resumo(valores)))
    print("start korvan/bare: %.2f (target at most 1.50)" % comum.razao(r["korvan"], r["bare"]))
    print("start text/bare: %.2f (a window with one line of text)" %
          comum.razao(r["text"], r["bare"]))
    print("start korvan/text: %.2f" % comum.razao(r["korvan"], r["text"]))
    if a.other:
        print("start korvan/other: %.2f" % comum.razao(r["korvan"], r["other"]))


if __name__ == "__main__":
    main()
