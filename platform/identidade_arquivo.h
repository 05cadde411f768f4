#pragma once
// Which file a path or a descriptor names, and in what state: the file itself (its volume and
// number there) with its size and last change. Two identities differ when another program
// replaced or rewrote the file between them.

#include <QString>
#include <QtGlobal>

namespace korvan {

struct identidade_arquivo {
    quint64 volume = 0;
    quint64 numero = 0;
    qint64 tamanho = -1;  // -1: unknown (the file could not be asked)
    qint64 modificado_ns = 0;

    bool conhecida() const { return tamanho >= 0; }
    bool operator==(const identidade_arquivo& o) const {
        return volume == o.volume && numero == o.numero && tamanho == o.tamanho &&
               modificado_ns == o.modificado_ns;
    }
};

// Of an open descriptor (a C runtime descriptor on Windows).
identidade_arquivo identidade_do_descritor(int descritor);
// Of the file at the path, following links.
identidade_arquivo identidade_do_caminho(const QString& caminho);

}  // namespace korvan
