/*
 * Lists the languages folder's .ini files. Each file readable within the size limit becomes a
 * language with its name from info/idioma, its file name and, when a matching .png exists, an
 * index into bandeiras; the rest go to ilegiveis. The settings section "idiomas" is then rewritten
 * from the list, and a failure is stored in the list rather than raised. The other functions match
 * names with accents folded, read a translator, and read or write the chosen language.
 */
#include "settings/idiomas_instalados.h"

#include <QDir>
#include <QFileInfo>

#include "platform/arquivo_ini.h"
#include "platform/caminhos.h"
#include "platform/erro.h"
#include "platform/leitura_segura.h"
#include "settings/idioma.h"

namespace korvan {

namespace {

const QString secao_idiomas = QStringLiteral("idiomas");
const QString secao_info = QStringLiteral("info");

// A flag is a regular file: the image loader must never be handed a FIFO or a device.
QString bandeira_de(const QFileInfo& idioma) {
    // completeBaseName drops only the last suffix: "portugues_br.ini" gives "portugues_br.png" and
    // "a.b.ini" gives "a.b.png".
    const QString caminho = idioma.absolutePath() + QLatin1Char('/') + idioma.completeBaseName() +
                            QStringLiteral(".png");
    return QFileInfo(caminho).isFile() ? caminho : QString();
}

void regravar_secao(const arquivo_ini& config, lista_idiomas& lista) {
    try {
        // Clearing the section first drops the names of languages no longer in the folder; an
        // error partway leaves the list complete and only records the failure for the caller to
        // show.
        config.apagar_secao(secao_idiomas);
        for (const idioma_listado& idioma : lista.idiomas)
            config.gravar_texto(secao_idiomas, idioma.nome, idioma.arquivo);
    } catch (const erro_korvan& erro) {
        lista.configuracao_gravada = false;
        lista.erro_configuracao = erro.texto();
    }
}

}  // namespace

QString lista_idiomas::arquivo_de(const QString& nome) const {
    // Section and key names of the settings file are compared without regard to case.
    for (auto i = idiomas.crbegin(); i != idiomas.crend(); ++i)
        if (i->nome.compare(nome, Qt::CaseInsensitive) == 0) return i->arquivo;
    return {};
}

lista_idiomas listar_idiomas(const QString& pasta, const QString& arquivo_config) {
    lista_idiomas lista;
    // Slot 0 always holds the folder's none.png, so each flag found gets an index from 1 up.
    lista.bandeiras.append(com_separador(pasta) + QStringLiteral("none.png"));
    // FIFOs and devices are listed too, so that they are named as unreadable, not passed over.
    const QFileInfoList arquivos = QDir(pasta).entryInfoList(
        {QStringLiteral("*.ini")}, QDir::Files | QDir::System | QDir::Hidden,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& arquivo : arquivos) {
        if (!ler_arquivo_regular(arquivo.filePath(), limite_arquivo_configuracao)) {
            lista.ilegiveis.append(arquivo.filePath());
            continue;
        }
        idioma_listado idioma;
        idioma.nome =
            arquivo_ini(arquivo.filePath()).ler_texto(secao_info, QStringLiteral("idioma"));
        idioma.arquivo = arquivo.fileName();
        const QString bandeira = bandeira_de(arquivo);
        if (!bandeira.isEmpty()) {
            idioma.imagem = static_cast<int>(lista.bandeiras.size());
            lista.bandeiras.append(bandeira);
        }
        lista.idiomas.append(idioma);
    }
    regravar_secao(arquivo_ini(arquivo_config), lista);
    return lista;
}

QString dobrar_acentos(const QString& texto) {
    static const QString acentuadas = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString simples = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
    QString dobrado = texto;
    // Each accented letter is swapped for the plain letter at the same position, so "Português"
    // becomes "Portugues"; case is kept, so the match stays case-sensitive.
    for (QChar& c : dobrado) {
        const qsizetype i = acentuadas.indexOf(c);
        if (i >= 0) c = simples[i];
    }
    return dobrado;
}

int indice_idioma(const lista_idiomas& lista, const QString& nome) {
    const QString procurado = dobrar_acentos(nome);
    for (int i = 0; i < lista.idiomas.size(); ++i)
        if (dobrar_acentos(lista.idiomas[i].nome) == procurado) return i;
    return -1;
}

tradutor_idioma ler_tradutor(const QString& pasta, const QString& arquivo) {
    // A file name with a separator or ".." gives an empty author and email instead of a read
    // outside the folder.
    const QString caminho = caminho_no_pasta_idiomas(pasta, arquivo);
    if (caminho.isEmpty()) return {};
    const arquivo_ini idioma(caminho);
    return {idioma.ler_texto(secao_info, QStringLiteral("autor")),
            idioma.ler_texto(secao_info, QStringLiteral("email"))};
}

void definir_idioma(const QString& nome, const QString& arquivo_config) {
    arquivo_ini(arquivo_config)
        .gravar_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma"), nome);
}

QString ler_idioma_definido(const QString& arquivo_config) {
    return arquivo_ini(arquivo_config)
        .ler_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma"));
}

}  // namespace korvan
