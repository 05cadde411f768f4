#!/usr/bin/python3
"""A small FUSE file system for tests: the files of a backing folder, passed through, except that

- a file whose name contains the word given with --corromper reads back with its first byte
  flipped, as a failing or counterfeit stick returns other data than it was given;
- a file whose name contains the word given with --encurtar claims to hold 1000 bytes more than
  it does, as a source cut short while it is read;
- reading a file whose name contains the word given with --reter waits until the file
  BACKING.liberar exists, so that a test can hold a copy in the middle of a file; listing a
  folder whose name contains it waits the same way, as a volume that stops answering;
- flushing (fsync) a file whose name contains the word given with --falhar-descarga waits until
  BACKING.liberar exists, then fails with EIO, as a medium that fails under the write-back;
- removing a file whose name contains the word given with --recusar-remocao fails with EROFS, as
  a medium that went read-only;
- with --ordem-propria a folder lists its entries in an order of its own (by name, backwards), as a
  file system passing through to ext4 (hashed order) or a network share does;
- with --falhar-renomeacao N, the Nth rename since mounting and every later one fail with EIO
  until BACKING.liberar exists, as a medium pulled out in the middle of a repair;
- with --reter-renomeacao N, the Nth rename makes the file BACKING.retida and waits until
  BACKING.liberar exists, so that a test can kill the program at that point.

Usage: fuse_corrompida.py BACKING MOUNTPOINT [--corromper WORD] [--encurtar WORD] [--reter WORD]
                          [--falhar-descarga WORD] [--recusar-remocao WORD] [--ordem-propria]
                          [--falhar-renomeacao N] [--reter-renomeacao N]
Runs in the foreground until unmounted (fusermount -u MOUNTPOINT). Unless --ordem-propria is given,
a folder lists its entries in the order they were made, as FAT and exFAT do, whatever order the
backing folder keeps.
"""
import errno
import os
import sys
import time

import fusepy
from fusepy import FUSE, FuseOSError, Operations


class Corrompida(Operations):
    def __init__(self, raiz, corromper, encurtar, reter, falhar_descarga, recusar_remocao,
                 ordem_propria=False, falhar_renomeacao=0, reter_renomeacao=0):
        self.raiz = raiz
        self.corromper = corromper
        self.encurtar = encurtar
        self.reter = reter
        self.falhar_descarga = falhar_descarga
        self.recusar_remocao = recusar_remocao
        self.ordem_propria = ordem_propria
        self.falhar_renomeacao = falhar_renomeacao
        self.reter_renomeacao = reter_renomeacao
        self.renomeacoes = 0
        self.ordem = []  # paths made through this file system, in the order they were made

    def _real(self, caminho):
        return os.path.join(self.raiz, caminho.lstrip('/'))

    def _marcado(self, caminho, palavra):
        return bool(palavra) and palavra in os.path.basename(caminho)

    def getattr(self, caminho, fh=None):
        try:
            st = os.lstat(self._real(caminho))
        except OSError as e:
            raise FuseOSError(e.errno)
        d = {k: getattr(st, k) for k in ('st_atime', 'st_ctime', 'st_gid', 'st_mode',
                                         'st_mtime', 'st_nlink', 'st_size', 'st_uid')}
        if self._marcado(caminho, self.encurtar):
            d['st_size'] += 1000
        return d

    def readdir(self, caminho, fh):
        if self._marcado(caminho, self.reter):
            self._esperar_liberacao()
        presentes = set(os.listdir(self._real(caminho)))
        if self.ordem_propria:
            return ['.', '..'] + sorted(presentes, reverse=True)
        pasta = caminho.rstrip('/') + '/'
        feitos = [p[len(pasta):] for p in self.ordem
                  if p.startswith(pasta) and '/' not in p[len(pasta):]]
        em_ordem = [n for n in feitos if n in presentes]
        return ['.', '..'] + em_ordem + sorted(presentes - set(em_ordem))

    def _feito(self, caminho):
        if caminho not in self.ordem:
            self.ordem.append(caminho)

    def _desfeito(self, caminho):
        if caminho in self.ordem:
            self.ordem.remove(caminho)

    def statfs(self, caminho):
        st = os.statvfs(self._real(caminho))
        return {k: getattr(st, k) for k in ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize',
                                            'f_favail', 'f_ffree', 'f_files', 'f_flag',
                                            'f_frsize', 'f_namemax')}

    def access(self, caminho, modo):
        if not os.access(self._real(caminho), modo):
            raise FuseOSError(errno.EACCES)

    def chmod(self, caminho, modo):
        os.chmod(self._real(caminho), modo)

    def chown(self, caminho, uid, gid):
        os.chown(self._real(caminho), uid, gid)

    def utimens(self, caminho, tempos=None):
        os.utime(self._real(caminho), tempos)

    def mkdir(self, caminho, modo):
        os.mkdir(self._real(caminho), modo)
        self._feito(caminho)

    def rmdir(self, caminho):
        os.rmdir(self._real(caminho))

    def unlink(self, caminho):
        if self._marcado(caminho, self.recusar_remocao):
            raise FuseOSError(errno.EROFS)
        os.unlink(self._real(caminho))
        self._desfeito(caminho)

    def _liberado(self):
        return os.path.exists(self.raiz.rstrip('/') + '.liberar')

    def rename(self, velho, novo):
        # libfuse hides a file removed while a release is still on its way by renaming it: the
        # refused removal is refused on that path too, whatever order the threads take.
        if os.path.basename(novo).startswith('.fuse_hidden') \
                and self._marcado(velho, self.recusar_remocao):
            raise FuseOSError(errno.EROFS)
        self.renomeacoes += 1
        if self.falhar_renomeacao and self.renomeacoes >= self.falhar_renomeacao \
                and not self._liberado():
            raise FuseOSError(errno.EIO)
        if self.reter_renomeacao == self.renomeacoes:
            open(self.raiz.rstrip('/') + '.retida', 'w').close()
            self._esperar_liberacao()
        os.rename(self._real(velho), self._real(novo))
        self._desfeito(velho)
        self._feito(novo)

    def open(self, caminho, flags):
        return os.open(self._real(caminho), flags)

    def create(self, caminho, modo, fi=None):
        fh = os.open(self._real(caminho), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, modo)
        self._feito(caminho)
        return fh

    def _esperar_liberacao(self):
        # A process killed while it waits must be let go: the kernel waits for the answer to a
        # request already handed over, so the wait ends when the request is interrupted.
        while not self._liberado():
            if fusepy._libfuse.fuse_interrupted():
                raise FuseOSError(errno.EINTR)
            time.sleep(0.05)

    def read(self, caminho, tamanho, posicao, fh):
        if self._marcado(caminho, self.reter):
            self._esperar_liberacao()
        os.lseek(fh, posicao, os.SEEK_SET)
        dados = os.read(fh, tamanho)
        if posicao == 0 and dados and self._marcado(caminho, self.corromper):
            dados = bytes([dados[0] ^ 0xFF]) + dados[1:]
        return dados

    def write(self, caminho, dados, posicao, fh):
        os.lseek(fh, posicao, os.SEEK_SET)
        return os.write(fh, dados)

    def truncate(self, caminho, tamanho, fh=None):
        with open(self._real(caminho), 'r+b') as f:
            f.truncate(tamanho)

    def flush(self, caminho, fh):
        return 0

    def fsync(self, caminho, datasync, fh):
        if self._marcado(caminho, self.falhar_descarga):
            self._esperar_liberacao()
            raise FuseOSError(errno.EIO)
        os.fsync(fh)
        return 0

    def release(self, caminho, fh):
        os.close(fh)
        return 0


def main():
    args = sys.argv[1:]
    opcoes = {'--corromper': '', '--encurtar': '', '--reter': '', '--falhar-descarga': '',
              '--recusar-remocao': '', '--falhar-renomeacao': '0', '--reter-renomeacao': '0'}
    posicionais = []
    ordem_propria = False
    while args:
        a = args.pop(0)
        if a == '--ordem-propria':
            ordem_propria = True
        elif a in opcoes:
            opcoes[a] = args.pop(0)
        else:
            posicionais.append(a)
    raiz, ponto = posicionais
    # Listing in the order made, it passes for a FAT medium ("fuse.fatteste" in the mount table),
    # whose order the program reads back; with an order of its own it is a file system the
    # program cannot identify, whose order it does not check.
    tipo = {} if ordem_propria else {'subtype': 'fatteste'}
    FUSE(Corrompida(raiz, opcoes['--corromper'], opcoes['--encurtar'], opcoes['--reter'],
                    opcoes['--falhar-descarga'], opcoes['--recusar-remocao'], ordem_propria,
                    int(opcoes['--falhar-renomeacao']), int(opcoes['--reter-renomeacao'])), ponto,
         foreground=True, intr=True, **tipo)


if __name__ == '__main__':
    main()
