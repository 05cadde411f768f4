// The tag reader on any bytes, named as an MP3 or a WMA file by the first byte: a damaged or
// hostile music file must give "unreadable" or "missing", never a crash, and what it reads must
// fit a list row.
#include "fuzz/arquivo_fuzz.h"
#include "listgen/etiquetas.h"

using namespace korvan;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    korvan_fuzz::iniciar_aplicacao();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho == 0) return 0;
    const QString nome = dados[0] & 1 ? QStringLiteral("f.wma") : QStringLiteral("f.mp3");
    const QString caminho = korvan_fuzz::gravar_entrada(dados + 1, tamanho - 1, nome);
    const etiquetas_faixa etiquetas = ler_etiquetas(caminho);
    for (const QString& texto : {etiquetas.artista, etiquetas.titulo}) {
        for (const QChar c : texto)
            if (c == QLatin1Char(';') || c.unicode() < 0x20) __builtin_trap();
    }
    return 0;
}
