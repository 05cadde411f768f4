// The project file reader on any bytes: a project from another program, a damaged disk or a
// hostile hand. Every row it accepts must survive a save and a second reading unchanged, unless it
// holds half of a surrogate pair (from a broken UTF-16 file), which no UTF-8 file can carry.
#include "fuzz/arquivo_fuzz.h"
#include "settings/idioma.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/projeto.h"

using namespace korvan;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    korvan_fuzz::iniciar_aplicacao();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const tabela_traducao lerid({}, {});
    const QString caminho = korvan_fuzz::gravar_entrada(dados, tamanho, QStringLiteral("p.kvmp3"));
    QString erro;
    const std::optional<QStringList> linhas = ler_arquivo_projeto(caminho, lerid, &erro);
    if (!linhas) return 0;
    for (const QString& linha : *linhas) {
        for (const campo_faixa campo :
             {campo_faixa::numero, campo_faixa::titulo, campo_faixa::tamanho, campo_faixa::caminho})
            campo_da_faixa(linha, campo);
    }
    sha_projeto(*linhas);
    for (const QString& linha : *linhas)
        if (!linha.isValidUtf16()) return 0;
    const QString copia = korvan_fuzz::gravar_entrada(nullptr, 0, QStringLiteral("c.kvmp3"));
    if (!gravar_arquivo_projeto(copia, *linhas, &erro)) __builtin_trap();
    if (ler_arquivo_projeto(copia, lerid, &erro) != linhas) __builtin_trap();
    return 0;
}
