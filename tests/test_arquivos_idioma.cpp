// The language files we ship: complete, with the placeholders the code fills, in Windows-1252, and
// read back unchanged by the INI reader and the translation table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/arquivo_ini.h"
#include "platform/texto_arquivo.h"
#include "settings/idioma.h"
#include "support/ambiente_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Entries used as formats, with their placeholders in argument order; every other entry and
// every other text of the file holds no "%".
const std::map<entrada, QString> formatos = {
    {entrada::musicas_na_pasta, "%d"},
    {entrada::pergunta_disco_do_sistema, "%s"},
    {entrada::volume_na_lista, "%s%s%s"},
    {entrada::desfazer_passo, "%s"},
    {entrada::refazer_passo, "%s"},
    {entrada::aviso_titulo_de_outra, "%s%s"},
    {entrada::copia_restante, "%s"},
    {entrada::copia_bytes, "%s%s"},
    {entrada::tamanho_projeto, "%d%s"},
    {entrada::faixas_selecionadas, "%d"},
    {entrada::musicas_encontradas, "%d"},
    {entrada::gerar_lista_pagina, "%d%d"},
    {entrada::idiomas_autor, "%s%s"},
    {entrada::aviso_faixas_renomeadas, "%d"},
    {entrada::aviso_projeto_salvo, "%s"},
    {entrada::pergunta_salvar_alterado, "%s"},
    {entrada::sobre_versao, "%s"},
    {entrada::sobre_data_lancamento, "%s"},
    {entrada::sobre_site, "%s"},
    {entrada::aviso_arquivo_em_uso, "%s"},
    {entrada::aviso_arquivo_nao_encontrado, "%s"},
    {entrada::aviso_caminhos_com_ponto_virgula, "%s"},
    {entrada::aviso_faixas_nao_copiadas, "%d%s"},
    {entrada::aviso_falha_gravacao, "%s%s"},
    {entrada::aviso_falha_salvar_projeto, "%s%s"},
    {entrada::aviso_projeto_ilegivel, "%s%s"},
    {entrada::motivo_sem_destino, "%s"},
    {entrada::cli_argumento_inesperado, "%s"},
    {entrada::cli_opcao_sem_valor, "%s"},
    {entrada::cli_destino_invalido, "%s"},
    {entrada::cli_projeto_vazio, "%s"},
    {entrada::cli_linha_faixa, "%s%s%s"},
    {entrada::cli_tempo_decorrido, "%s"},
    {entrada::cli_arquivo_removido, "%s"},
    {entrada::cli_tudo_certo, "%d"},
    {entrada::cli_tamanhos, "%s%s"},
    {entrada::cli_espaco_livre, "%s"},
    {entrada::aviso_posicao_fora, "%d%d"},
    {entrada::volume_sem_resposta, "%s"},
    {entrada::linha_faixa_mantida, "%s%s%s"},
    {entrada::nome_caractere_recusado, "%s"},
    {entrada::nome_dispositivo_windows, "%s"},
    {entrada::nomes_em_colisao, "%s"},
    {entrada::arquivo_grande_fat, "%s%s"},
    {entrada::pasta_em_uso_por_outra_copia, "%s"},
    {entrada::incompleto_anterior_removido, "%s"},
    {entrada::incompleto_anterior_ficou, "%s"},
    {entrada::espaco_necessario_no_destino, "%s%s"},
    {entrada::motivo_origem_nao_abriu, "%s"},
    {entrada::ordem_diferente, "%s%s"},
    {entrada::aviso_difere, "%s"},
    {entrada::aviso_falha_sem_remocao, "%s%s%s"},
    {entrada::arquivo_pode_ter_ficado, "%s"},
    {entrada::aviso_dispositivo_mudou, "%s"},
    {entrada::motivo_origem_falhou, "%s"},
    {entrada::resumo_da_copia, "%d%d%d%d"},
    {entrada::linha_verificando, "%s%s"},
    {entrada::linha_sem_campos, "%d"},
    {entrada::lista_falha_exportar, "%s%s"},
    {entrada::cli_valor_invalido, "%s%s"},
    {entrada::cli_formato_desconhecido, "%s"},
    {entrada::cli_termos_demais, "%d"},
    {entrada::idiomas_ilegiveis, "%s"},
    {entrada::etiquetas_ilegiveis, "%d"},
    {entrada::aviso_renomeacao_invalida, "%s%s"},
    {entrada::ordem_sem_ordem, "%s"},
    {entrada::ordem_pasta_inexistente, "%s"},
    {entrada::ordem_conforme, "%d"},
    {entrada::ordem_fora_de_lugar, "%d%d%s"},
    {entrada::ordem_faltando, "%s"},
    {entrada::reparo_em_ordem, "%d%d"},
    {entrada::reparo_pendente, "%s%s"},
    {entrada::reparo_presas, "%s"},
    {entrada::reparo_recusado, "%s"},
    {entrada::reparo_anterior_concluido, "%s"},
    {entrada::ordem_corrigindo, "%d%d"},
    {entrada::reparo_falha_meio, "%s"},
    {entrada::ejecao_falhou, "%s"},
    {entrada::duracao_total, "%s"},
    {entrada::duracoes_ilegiveis, "%d"},
};

// Builds the source languages folder at compile time by joining the KORVAN_SOURCE_DIR string
// literal with the fixed subpath. Every parameterised case and the folder test read from it.
QString pasta_fonte() {
    return QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas");
}
// The languages folder the build fills beside the test program. The flag test compares each file
// there byte for byte with the one in the source folder.
QString pasta_programa_teste() {
    return QStringLiteral(KORVAN_BINARY_DIR "/idiomas");
}

// Lists the source folder's ".ini" files sorted by name, as standard strings for gtest. It runs
// when the suite is instantiated, so this list decides which language files get a set of cases.
std::vector<std::string> arquivos_idioma() {
    std::vector<std::string> nomes;
    const QStringList lista =
        QDir(pasta_fonte()).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QString& nome : lista) nomes.push_back(nome.toStdString());
    return nomes;
}

// Returns an empty array both when the file cannot be opened and when it is empty. SetUp rejects
// either case with one assertion.
QByteArray ler_bytes(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Collects each "%" together with the character after it, in the order they appear, so "%d de %s"
// gives "%d%s". A "%" at the very end gives just "%". Because "." does not match a line break, a
// "%" before one also gives just "%".
QString placeholders(const QString& texto) {
    QString achados;
    static const QRegularExpression re(QStringLiteral("%.?"));
    for (const QRegularExpressionMatch& m : re.globalMatch(texto)) achados += m.captured();
    return achados;
}

// The file as written, section by section, with the values exactly as they stand on their lines.
using secoes_brutas = QMap<QString, QList<QPair<QString, QString>>>;

// Splits only on CR LF. Lines before the first "[...]" header fall under the empty section name,
// blank lines are skipped, and repeated keys stay in file order. For a line without "=", indexOf
// gives -1, so both the key and the value become the whole line.
secoes_brutas separar_secoes(const QString& texto) {
    secoes_brutas secoes;
    QString atual;
    for (const QString& linha : texto.split(QStringLiteral("\r\n"))) {
        if (linha.isEmpty()) continue;
        if (linha.startsWith('[') && linha.endsWith(']')) {
            atual = linha.mid(1, linha.size() - 2);
            continue;
        }
        const qsizetype igual = linha.indexOf('=');
        secoes[atual].append({linha.left(igual), linha.mid(igual + 1)});
    }
    return secoes;
}

// One instance per shipped language file. SetUp fills the raw bytes, the decoded text and the raw
// sections that the cases compare against what the readers return.
class arquivo_idioma_enviado : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        nome_ = QString::fromStdString(GetParam());
        caminho_ = pasta_fonte() + '/' + nome_;
        bytes_ = ler_bytes(caminho_);
        // This ASSERT ends SetUp, and gtest then skips the test body, so an unreadable file fails
        // each case once rather than crashing later on empty data.
        ASSERT_FALSE(bytes_.isEmpty()) << caminho_.toStdString();
        // The program's own decoder: a toolkit built without ICU (as for Windows) has none for
        // this code page.
        texto_ = decodificar_texto(bytes_);
        brutas_ = separar_secoes(texto_);
    }

    // Returns the value of key "a<k>" in the "traducao" section exactly as written, using the
    // first match. It returns an empty string when the key is absent, and the comparison in
    // lidos_sem_alteracao then reports that.
    QString entrada_bruta(int k) const {
        for (const auto& par : brutas_.value(QStringLiteral("traducao")))
            if (par.first == QStringLiteral("a%1").arg(k)) return par.second;
        return {};
    }

    ambiente_teste ambiente_;
    QString nome_;
    QString caminho_;
    QByteArray bytes_;
    QString texto_;
    secoes_brutas brutas_;
};

// Checks every byte. One undefined or control byte, or one bare line end, stops the scan at the
// first offending offset.
TEST_P(arquivo_idioma_enviado, bytes_em_windows_1252_com_crlf) {
    EXPECT_FALSE(bytes_.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    for (qsizetype i = 0; i < bytes_.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes_[i]);
        // Bytes that Windows-1252 leaves undefined, and control characters other than CR LF.
        const bool indefinido = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        const bool controle = c < 0x20 && c != '\r' && c != '\n';
        ASSERT_FALSE(indefinido || controle) << "byte " << int(c) << " at " << i;
        const bool cr = c == '\r', lf = c == '\n';
        // A CR must be followed by an LF, an LF must be preceded by a CR, and any other byte
        // passes. So "x\r\n" passes, while a lone "\n" at offset 0 or a "\r" on the last byte
        // fails.
        const bool par_crlf = cr ? i + 1 < bytes_.size() && bytes_[i + 1] == '\n'
                                 : !lf || (i > 0 && bytes_[i - 1] == '\r');
        ASSERT_TRUE(par_crlf) << "line end not CR LF at " << i;
    }
    // The display name is stored as single Windows-1252 bytes ("Português" holds 0xEA).
    const QString idioma = arquivo_ini(caminho_).ler_texto("info", "idioma");
    // The name read back is turned into Latin-1 bytes, which agree with Windows-1252 for "ê", and
    // must appear after "idioma=". A name saved as multi-byte UTF-8 would not match.
    EXPECT_TRUE(bytes_.contains("idioma=" + idioma.toLatin1()));
}

// The splash version text must hold exactly one "%s", and formatting it with a version string must
// place that string exactly once.
TEST_P(arquivo_idioma_enviado, info_e_splash) {
    const arquivo_ini ini(caminho_);
    for (const char* chave : {"idioma", "autor", "email", "locale"})
        EXPECT_FALSE(ini.ler_texto("info", chave).isEmpty()) << chave;
    const QString versao = ini.ler_texto("splash", "versao");
    EXPECT_EQ(placeholders(versao), "%s") << versao.toStdString();
    EXPECT_EQ(formatar_texto(versao, {QStringLiteral("1.0.0.0")}).count("1.0.0.0"), 1);
    EXPECT_FALSE(ini.ler_texto("splash", "loading").isEmpty());
    EXPECT_TRUE(placeholders(ini.ler_texto("splash", "loading")).isEmpty());
}

// The keys must be a1 through the last entry's number, in order and with no gaps. The loaded table
// must report two slots beyond that number, and no entry may be blank after trimming.
TEST_P(arquivo_idioma_enviado, entradas_a1_ate_a_ultima_sem_lacunas) {
    QStringList esperadas;
    for (int k = 1; k <= numero_entrada(ultima_entrada); ++k)
        esperadas << QStringLiteral("a%1").arg(k);
    // Every key of the section counts towards the table size, so no other key may sit there.
    EXPECT_EQ(arquivo_ini(caminho_).chaves_secao("traducao"), esperadas);

    const tabela_traducao lerid = carregar_idioma(caminho_);
    EXPECT_EQ(lerid.quantidade_slots(), numero_entrada(ultima_entrada) + 2);
    for (int k = 1; k <= numero_entrada(ultima_entrada); ++k) {
        EXPECT_FALSE(lerid.texto(static_cast<entrada>(k)).trimmed().isEmpty()) << "a" << k;
    }
}

// Entries listed in formatos must show exactly their placeholders in order, and all other entries
// must show none.
TEST_P(arquivo_idioma_enviado, formatos_com_os_placeholders_na_ordem) {
    const tabela_traducao lerid = carregar_idioma(caminho_);
    for (int k = 1; k <= numero_entrada(ultima_entrada); ++k) {
        const auto f = formatos.find(static_cast<entrada>(k));
        const QString esperado = f == formatos.end() ? QString() : f->second;
        const QString achados = placeholders(lerid.texto(static_cast<entrada>(k)));
        EXPECT_EQ(achados, esperado) << "a" << k;
        // Formatting is tried only when the placeholders already match, because a mismatch has
        // been reported above and the argument count would be wrong.
        if (esperado.isEmpty() || achados != esperado) continue;
        // The shared formatter accepts the entry with the arguments the code passes.
        const auto arg = [&](int i) {
            return esperado[2 * i + 1] == 'd' ? QVariant(7) : QVariant(QStringLiteral("x"));
        };
        const auto formatar = [&] {
            // The argument count is half the placeholder string's length. "%d%d%d%d" has size 8,
            // so it takes the four-argument default branch.
            switch (esperado.size() / 2) {
                case 1:
                    return lerid.formatar(static_cast<entrada>(k), {arg(0)});
                case 2:
                    return lerid.formatar(static_cast<entrada>(k), {arg(0), arg(1)});
                case 3:
                    return lerid.formatar(static_cast<entrada>(k), {arg(0), arg(1), arg(2)});
                default:
                    return lerid.formatar(static_cast<entrada>(k),
                                          {arg(0), arg(1), arg(2), arg(3)});
            }
        };
        QString resultado;
        EXPECT_NO_THROW(resultado = formatar()) << "a" << k;
        // No "%" left in the result means the formatter consumed every placeholder.
        EXPECT_FALSE(resultado.contains('%')) << "a" << k;
    }
}

// First every raw value of every section must come back unchanged from the INI reader. Then every
// translation entry must come back from the table.
TEST_P(arquivo_idioma_enviado, lidos_sem_alteracao) {
    // Every value must survive the reader as written: no blanks or quotes for it to drop, nothing
    // beyond its length limit. Entries differ only by "<nl>" turning into a line break.
    for (auto s = brutas_.cbegin(); s != brutas_.cend(); ++s) {
        const arquivo_ini ini(caminho_);
        for (const auto& par : s.value()) {
            EXPECT_EQ(ini.ler_texto(s.key(), par.first), par.second)
                << s.key().toStdString() << "/" << par.first.toStdString();
            // A value longer than 2047 characters breaks the length limit that the comment above
            // says the reader enforces.
            EXPECT_LE(par.second.size(), 2047);
        }
    }
    // com_atalho must equal the raw value with each "<nl>" replaced by CR LF, and be otherwise
    // identical.
    const tabela_traducao lerid = carregar_idioma(caminho_);
    for (int k = 1; k <= numero_entrada(ultima_entrada); ++k) {
        QString esperado = entrada_bruta(k);
        esperado.replace(QStringLiteral("<nl>"), QStringLiteral("\r\n"));
        EXPECT_EQ(lerid.com_atalho(static_cast<entrada>(k)), esperado) << "a" << k;
    }
}

// The flag is a PNG named after the file's complete base name, so "portugues_br.ini" needs
// "portugues_br.png". It must load as an image.
TEST_P(arquivo_idioma_enviado, bandeira_e_copia_junto_ao_programa) {
    const QString bandeira = QFileInfo(caminho_).completeBaseName() + QStringLiteral(".png");
    EXPECT_FALSE(QImage(pasta_fonte() + '/' + bandeira).isNull()) << bandeira.toStdString();
    // The build places the same bytes in the program's languages folder.
    EXPECT_TRUE(ler_bytes(pasta_programa_teste() + '/' + nome_) == bytes_)
        << nome_.toStdString() << " beside the program differs from the source";
}

// Names each case after the part of the file name before the first ".", with every
// non-alphanumeric character turned into "_". So "portugues_br.ini" yields "portugues_br".
INSTANTIATE_TEST_SUITE_P(idiomas, arquivo_idioma_enviado, testing::ValuesIn(arquivos_idioma()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string nome = info.param.substr(0, info.param.find('.'));
                             for (char& c : nome)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return nome;
                         });

// Runs once rather than per file. The default language file and the neutral image must exist, and
// the default file's display name must be exactly "Português".
TEST(pasta_idiomas_enviada, padrao_e_imagem_neutra_presentes) {
    const std::vector<std::string> nomes = arquivos_idioma();
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "portugues_br.ini"), nomes.end());
    EXPECT_FALSE(QImage(pasta_fonte() + QStringLiteral("/none.png")).isNull());
    // The default language is the one the settings file falls back to by name.
    EXPECT_EQ(arquivo_ini(pasta_fonte() + QStringLiteral("/portugues_br.ini"))
                  .ler_texto("info", "idioma"),
              QStringLiteral("Portugu\u00eas"));
}

}  // namespace
