#!/usr/bin/env python3
"""The copy end to end: korvan_mp3_cli copy as a user runs it (start-up, the check, the copy,
every file durable) against peers that make the same bytes durable, in turns, the page cache
dropped before each run. Prints the median time of each side (min-max over the runs) and the
ratios of the medians.

  bench/scripts/copia_cli.py BUILD/korvan_mp3_cli [--runs N] [--dir FOLDER]
                             [--works small,big,verify,exfat,loop] [--other CLI]

Works and targets:
  small   2,000 x 5 KiB on the local disk: copy at most 1.0x cp + sync
  big     40 x 5 MiB on the local disk: copy at most 1.0x cp + sync
          (both also print the program's cold start, --help with the cache dropped, and the copy
          less that start against cp + sync: what the copy's own work costs; and a bare Qt Core
          program's cold start (BUILD/nucleo_nu), the floor of any start that loads the toolkit)
  verify  40 x 5 MiB on the local disk: copy --verify at most 1.3x copy, next to the floor of
          reading the files back (cat of every copy with the cache dropped)
  exfat   40 x 5 MiB on exFAT through FUSE (a loop device, needs root): copy at most 0.5x cp +
          fsync of each file, and at most 1.1x cp + unmount
  loop    2,000 x 5 KiB on a medium of its own that the kernel's own file system serves (ext4 on
          a loop device, needs root; this kernel has no vfat): copy against cp + sync, with no
          target of its own; it shows what the flush batches cost where one flush serves a batch

The files are made in FOLDER (default /var/tmp: on a disk, so that dropping the cache counts);
the program's settings and records go to a folder of their own there. With --other, a second
program (an older build) runs in the same turns."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comum  # noqa: E402

TRABALHOS = {
    "small": (2000, 5 << 10),
    "big": (40, 5 << 20),
}

CP_SYNC = 'cp -- "$0"/* "$1"/ && sync'
CP_FSYNC_CADA = 'for f in "$0"/*; do cp -- "$f" "$1"/ && sync -- "$1/${f##*/}" || exit 1; done'
CP_DESMONTAR = 'cp -- "$0"/* "$1"/ && umount "$2"'
LER_DE_VOLTA = 'cat -- "$0"/* > /dev/null'


def fazer_origens(pasta, quantos, tamanho):
    """The source files and the project that lists them."""
    musicas = os.path.join(pasta, "musicas")
    os.mkdir(musicas)
    faixas = []
    bloco = os.urandom(tamanho)
    for i in range(1, quantos + 1):
        caminho = os.path.join(musicas, "%04d.mp3" % i)
        with open(caminho, "wb") as f:
            # Each file its own bytes, so that no file system can share them.
            f.write(i.to_bytes(4, "little") + bloco[4:])
        faixas.append(("Faixa %04d" % i, caminho))
    projeto = os.path.join(pasta, "projeto.kvmp3")
    comum.escrever_projeto(projeto, faixas)
    return musicas, projeto


def pasta_vazia(caminho):
    """An empty destination folder in the place of whatever a run before left."""
    shutil.rmtree(caminho, ignore_errors=True)
    os.mkdir(caminho)
    return caminho


def conferir(destino, quantos, lado):
    achados = len(os.listdir(destino))
    if achados != quantos:
        raise RuntimeError("%s wrote %d files of %d" % (lado, achados, quantos))


def fazer_imagem(pasta, nome, tamanho, formatar):
    """An image file of the size, made by the "formatar" command, and an empty mount point."""
    imagem = os.path.join(pasta, nome)
    ponto = os.path.join(pasta, "montado")
    os.mkdir(ponto)
    with open(imagem, "wb") as f:
        f.truncate(tamanho)
    subprocess.run(formatar + [imagem], check=True, stdout=subprocess.DEVNULL)
    return imagem, ponto


class volume_exfat:
    """An exFAT image on a loop device, mounted through exfat-fuse as tests/support does."""

    def __init__(self, pasta, tamanho):
        self.imagem, self.ponto = fazer_imagem(pasta, "exfat.img", tamanho,
                                               ["mkfs.exfat", "-L", "KORVAN"])
        self.loop = subprocess.run(["losetup", "-f", "--show", self.imagem], check=True,
                                   capture_output=True, text=True).stdout.strip()
        self.montado = False
        self.montar()

    def montar(self):
        if not self.montado:
            subprocess.run(["mount.exfat-fuse", self.loop, self.ponto], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.montado = True

    def desmontado(self):
        """After a side that unmounted the volume itself."""
        self.montado = False

    def desmontar(self):
        for _ in range(20):
            if not self.montado or subprocess.run(["umount", self.ponto]).returncode == 0:
                self.montado = False
                return
            time.sleep(0.1)
        subprocess.run(["umount", "-l", self.ponto])
        self.montado = False

    def fechar(self):
        self.desmontar()
        subprocess.run(["losetup", "-d", self.loop])


class volume_do_nucleo:
    """An ext4 image mounted through the kernel's own driver on a loop device."""

    def __init__(self, pasta, tamanho):
        self.imagem, self.ponto = fazer_imagem(pasta, "ext4.img", tamanho,
                                               ["mkfs.ext4", "-q", "-F", "-L", "KORVAN"])
        subprocess.run(["mount", "-t", "ext4", "-o", "loop", self.imagem, self.ponto], check=True)

    def fechar(self):
        subprocess.run(["umount", self.ponto])


def imprimir(trabalho, r, pares):
    for nome, valores in r.items():
        print("%-6s %-18s s %s" % (trabalho, nome, comum.resumo(valores)))
    for a, b, alvo in pares:
        print("%-6s %s / %s: %.2f (target at most %.2f)" % (trabalho, a, b,
                                                             comum.razao(r[a], r[b]), alvo))


def lado_korvan(programa, projeto, destino, quantos, opcoes=(), antes=None):
    """A side that copies the project with the program into an emptied "destino"."""
    def lado():
        if antes:
            antes()
        alvo = pasta_vazia(destino)
        t = comum.medir([programa, "copy", projeto, alvo] + list(opcoes), entrada=None)[0]
        conferir(alvo, quantos, programa)
        return t
    return lado


def lado_shell(script, origens, destino, quantos, antes=None):
    """A side that runs a peer's shell script from "origens" into an emptied "destino"."""
    def lado():
        if antes:
            antes()
        alvo = pasta_vazia(destino)
        t = comum.medir(["sh", "-c", script, origens, alvo])[0]
        conferir(alvo, quantos, "cp")
        return t
    return lado


def medir_local(a, pasta, trabalho, ambiente):
    quantos, tamanho = TRABALHOS["small" if trabalho == "small" else "big"]
    origens, projeto = fazer_origens(pasta, quantos, tamanho)
    destino = os.path.join(pasta, "destino")

    def korvan(programa, *opcoes):
        return lado_korvan(programa, projeto, destino, quantos, opcoes)

    cp_sync = lado_shell(CP_SYNC, origens, destino, quantos)

    def ler_de_volta():
        # The floor of a verification: every copy read from the disk once more.
        return comum.medir(["sh", "-c", LER_DE_VOLTA, destino])[0]

    def partida():
        # The program's own start with nothing in the cache: what a copy pays before its work.
        return comum.medir([a.cli, "--help"])[0]

    def partida_nua():
        # A bare Qt Core program's start: the part of the start that is the toolkit's loading.
        return comum.medir([os.path.join(os.path.dirname(a.cli), "nucleo_nu")])[0]

    os.environ.update(ambiente)
    if trabalho == "verify":
        lados = [("copy", korvan(a.cli)), ("copy --verify", korvan(a.cli, "--verify")),
                 ("read back", ler_de_volta)]
        pares = [("copy --verify", "copy", 1.3)]
    else:
        lados = [("copy", korvan(a.cli)), ("cp + sync", cp_sync), ("start (--help)", partida),
                 ("bare Qt Core start", partida_nua)]
        pares = [("copy", "cp + sync", 1.0)]
    if a.other:
        lados.append(("other copy", korvan(a.other, *(["--verify"] if trabalho == "verify"
                                                      else []))))
        pares.append(("copy --verify" if trabalho == "verify" else "copy", "other copy", 1.0))
    r = comum.em_turnos(lados, a.runs)
    if trabalho == "verify":
        copia, verificada, leitura = (statistics.median(r[k])
                                      for k in ("copy", "copy --verify", "read back"))
        print("verify floor: copy + read back = %.2fx copy" % ((copia + leitura) / copia))
        print("verify rest beyond the floor: %.3f s" % (verificada - copia - leitura))
    if trabalho != "verify":
        copia, cp, inicio, nu = (statistics.median(r[k]) for k in
                                 ("copy", "cp + sync", "start (--help)", "bare Qt Core start"))
        print("%-6s copy less its start / cp + sync: %.2f" % (trabalho, (copia - inicio) / cp))
        print("%-6s floor of a Qt program, cp + sync + a bare Qt Core start: %.2f x cp + sync"
              % (trabalho, (cp + nu) / cp))
    imprimir(trabalho, r, pares)


def preparar_em_volume(pasta, trabalho, ambiente, fazer_volume):
    """The work's sources and project, and a volume of its own made by "fazer_volume" with the
    destination folder on it: (quantos, origens, projeto, volume, destino)."""
    quantos, tamanho = TRABALHOS[trabalho]
    origens, projeto = fazer_origens(pasta, quantos, tamanho)
    volume = fazer_volume(pasta, 1 << 30)
    os.environ.update(ambiente)
    return quantos, origens, projeto, volume, os.path.join(volume.ponto, "destino")


def medir_exfat(a, pasta, ambiente):
    quantos, origens, projeto, volume, destino = preparar_em_volume(pasta, "big", ambiente,
                                                                    volume_exfat)
    try:
        def korvan(programa):
            return lado_korvan(programa, projeto, destino, quantos, antes=volume.montar)

        cp_fsync_cada = lado_shell(CP_FSYNC_CADA, origens, destino, quantos, antes=volume.montar)

        def cp_desmontar():
            volume.montar()
            alvo = pasta_vazia(destino)
            os.sync()
            t = comum.medir(["sh", "-c", CP_DESMONTAR, origens, alvo, volume.ponto])[0]
            volume.desmontado()
            volume.montar()
            conferir(alvo, quantos, "cp")
            return t

        lados = [("copy", korvan(a.cli)), ("cp + fsync each", cp_fsync_cada),
                 ("cp + unmount", cp_desmontar)]
        pares = [("copy", "cp + fsync each", 0.5), ("copy", "cp + unmount", 1.1)]
        if a.other:
            lados.append(("other copy", korvan(a.other)))
            pares.append(("copy", "other copy", 1.0))
        imprimir("exfat", comum.em_turnos(lados, a.runs), pares)
    finally:
        volume.fechar()


def medir_loop(a, pasta, ambiente):
    quantos, origens, projeto, volume, destino = preparar_em_volume(pasta, "small", ambiente,
                                                                    volume_do_nucleo)
    try:
        lados = [("copy", lado_korvan(a.cli, projeto, destino, quantos)),
                 ("cp + sync", lado_shell(CP_SYNC, origens, destino, quantos))]
        pares = [("copy", "cp + sync", 1.0)]
        if a.other:
            lados.append(("other copy", lado_korvan(a.other, projeto, destino, quantos)))
            pares.append(("copy", "other copy", 1.0))
        imprimir("loop", comum.em_turnos(lados, a.runs), pares)
    finally:
        volume.fechar()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("cli")
    p.add_argument("--runs", type=int, default=7)
    p.add_argument("--dir", default="/var/tmp")
    p.add_argument("--works", default="small,big,verify,exfat")
    p.add_argument("--other")
    a = p.parse_args()
    a.cli = os.path.abspath(a.cli)
    if a.other:
        a.other = os.path.abspath(a.other)
    comum.avisar_sem_root()
    for trabalho in a.works.split(","):
        with tempfile.TemporaryDirectory(dir=a.dir) as pasta:
            # Settings and the records of files being written, on the same disk, as a user's.
            casa = os.path.join(pasta, "casa")
            ambiente = {"HOME": casa, "XDG_CONFIG_HOME": os.path.join(casa, ".config"),
                        "XDG_STATE_HOME": os.path.join(casa, ".local/state")}
            os.makedirs(ambiente["XDG_STATE_HOME"])
            if trabalho == "exfat":
                medir_exfat(a, pasta, ambiente)
            elif trabalho == "loop":
                medir_loop(a, pasta, ambiente)
            else:
                medir_local(a, pasta, trabalho, ambiente)


if __name__ == "__main__":
    main()
