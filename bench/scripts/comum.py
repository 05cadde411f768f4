"""What the command-line benchmarks share: running a command with the page cache dropped before
it, its wall time and peak memory, and the report of medians with their range.
The machine is shared, so runs of the two sides alternate and only ratios of medians in one run
count."""

import os
import statistics
import subprocess
import sys
import tempfile
import time


def esvaziar_cache():
    """Drops the page cache (needs root); without it the figures say so."""
    os.sync()
    try:
        with open("/proc/sys/vm/drop_caches", "w") as f:
            f.write("3\n")
        return True
    except OSError:
        return False


def medir(comando, saida=subprocess.DEVNULL, entrada=None):
    """(seconds, peak MB) of one run, after dropping the cache. Raises when the command fails.
    The wall time is taken here to the microsecond (the runs are tenths of a second, and a
    hundredth would be a tenth of a ratio's distance to its target); the peak memory comes with
    the process's own end (wait4), as /usr/bin/time would report it."""
    esvaziar_cache()
    with tempfile.TemporaryFile() as erros:
        inicio = time.perf_counter()
        processo = subprocess.Popen(comando, stdout=saida, stderr=erros, stdin=entrada)
        _, estado, uso = os.wait4(processo.pid, 0)
        segundos = time.perf_counter() - inicio
        processo.returncode = os.waitstatus_to_exitcode(estado)
        if processo.returncode != 0:
            erros.seek(0)
            raise RuntimeError("%s: exit %d\n%s" % (" ".join(comando), processo.returncode,
                                                   erros.read().decode(errors="replace")))
    return segundos, uso.ru_maxrss / 1024.0


def resumo(valores):
    """'median (min-max)'."""
    return "%.3f (%.3f-%.3f)" % (statistics.median(valores), min(valores), max(valores))


def em_turnos(lados, vezes):
    """Runs each side's function "vezes" times, the sides in turn. Returns {name: [results]}."""
    resultados = {nome: [] for nome, _ in lados}
    for _ in range(vezes):
        for nome, funcao in lados:
            resultados[nome].append(funcao())
    return resultados


def razao(a, b):
    return statistics.median(a) / statistics.median(b)


def avisar_sem_root():
    if not esvaziar_cache():
        print("warning: the page cache could not be dropped (not root); figures are warm",
              file=sys.stderr)


def escrever_projeto(caminho, faixas):
    """A project file of (title, path) tracks, as the program writes it."""
    with open(caminho, "w", encoding="cp1252", newline="") as f:
        for i, (titulo, arquivo) in enumerate(faixas, 1):
            f.write("%03d;%s;4,77 MB;%s\r\n" % (i, titulo, arquivo))
