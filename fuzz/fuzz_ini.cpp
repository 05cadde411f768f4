// The INI reader and writer on any bytes, as the settings file and the language files meet them:
// every read of the contract, the translation table with its formats, then a write that must keep
// the rest of the file readable and hold the value written.
#include "fuzz/arquivo_fuzz.h"
#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "settings/entradas.h"
#include "settings/idioma.h"

using namespace korvan;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    korvan_fuzz::iniciar_aplicacao();
    return 0;
}

namespace {

void ler_tudo(const arquivo_ini& ini) {
    for (const QString& secao : {QStringLiteral("traducao"), QStringLiteral("info"),
                                 QStringLiteral("posicoes"), QStringLiteral("idiomas")}) {
        for (const QString& chave : ini.chaves_secao(secao)) {
            ini.ler_texto(secao, chave);
            ini.ler_inteiro(secao, chave, 0);
            ini.ler_booleano(secao, chave, false);
        }
        ini.linhas_secao(secao);
        ini.valores_secao(secao);
    }
}

void usar_tabela(const QString& caminho) {
    const tabela_traducao lerid = carregar_idioma(caminho);
    for (int k = 0; k <= numero_entrada(ultima_entrada) + 1; ++k) {
        const auto e = static_cast<entrada>(k);
        lerid.com_atalho(e);
        // A language file's formats are the translator's text: they may not fit, never crash.
        lerid.formatar_ou_juntar(e, {QStringLiteral("x"), 7, QStringLiteral("y")});
        try {
            lerid.formatar(e, {QStringLiteral("x"), 7});
        } catch (const erro_korvan&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString caminho = korvan_fuzz::gravar_entrada(dados, tamanho, QStringLiteral("f.ini"));
    const arquivo_ini ini(caminho);
    ler_tudo(ini);
    usar_tabela(caminho);
    try {
        ini.gravar_texto(QStringLiteral("posicoes"), QStringLiteral("altura"),
                         QStringLiteral("Ação 42"));
    } catch (const erro_korvan&) {
        return 0;  // a file the reader refuses (too large) is never overwritten
    }
    ler_tudo(ini);
    if (ini.ler_texto(QStringLiteral("posicoes"), QStringLiteral("altura")) !=
        QStringLiteral("Ação 42"))
        __builtin_trap();
    return 0;
}
