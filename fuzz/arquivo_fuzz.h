#pragma once
// What every fuzz target shares: the Qt application the readers expect, and the fuzzer's bytes
// put into a file of the readers' own kind, since each of them reads a path.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace korvan_fuzz {

inline void iniciar_aplicacao() {
    static int argc = 1;
    static char nome[] = "korvan_fuzz";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication aplicacao(argc, argv);
}

// A temporary folder for the whole run and a file in it holding the bytes; its path.
inline QString gravar_entrada(const uint8_t* dados, size_t tamanho, const QString& nome) {
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(nome);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
    arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    return caminho;
}

}  // namespace korvan_fuzz
