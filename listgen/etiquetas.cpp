#include "listgen/etiquetas.h"

#include <taglib/asffile.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>

#include <QFile>

#include "platform/interacao.h"

namespace korvan {

namespace {

#ifdef _WIN32
TagLib::FileName nome_taglib(const QString& caminho) {
    return reinterpret_cast<const wchar_t*>(caminho.utf16());
}
#else
struct nome_taglib {
    QByteArray nome;
    explicit nome_taglib(const QString& caminho) : nome(QFile::encodeName(caminho)) {}
    operator TagLib::FileName() const { return nome.constData(); }
};
#endif

// A list row is one line of ";"-separated fields: a tag must not add a field or a line.
QString texto_etiqueta(const TagLib::String& valor) {
    QString texto = QString::fromStdString(valor.to8Bit(true));
    for (QChar& c : texto) {
        if (c == QLatin1Char(';')) {
            c = QLatin1Char(',');
        } else if (c.unicode() < 32) {
            c = QLatin1Char(' ');
        }
    }
    return texto.trimmed();
}

etiquetas_faixa de_tag(const TagLib::Tag* tag) {
    etiquetas_faixa lidas;
    if (!tag) return lidas;
    lidas.artista = texto_etiqueta(tag->artist());
    lidas.titulo = texto_etiqueta(tag->title());
    if (lidas.artista.isEmpty() || lidas.titulo.isEmpty()) return etiquetas_faixa{};
    lidas.estado = estado_etiquetas::lidas;
    return lidas;
}

etiquetas_faixa ilegivel() {
    etiquetas_faixa e;
    e.estado = estado_etiquetas::ilegiveis;
    return e;
}

// An MP3 must hold at least one MPEG frame after its ID3v2 tag: anything else only wears the name.
etiquetas_faixa ler_mpeg(const QString& caminho) {
    TagLib::MPEG::File arquivo(nome_taglib(caminho), false);
    if (!arquivo.isOpen() || !arquivo.isValid() || arquivo.firstFrameOffset() < 0) {
        return ilegivel();
    }
    return de_tag(arquivo.tag());
}

etiquetas_faixa ler_asf(const QString& caminho) {
    TagLib::ASF::File arquivo(nome_taglib(caminho), false);
    if (!arquivo.isOpen() || !arquivo.isValid()) return ilegivel();
    return de_tag(arquivo.tag());
}

}  // namespace

etiquetas_faixa ler_etiquetas(const QString& caminho) {
    if (caminho.endsWith(QLatin1String(".wma"), Qt::CaseInsensitive)) return ler_asf(caminho);
    return ler_mpeg(caminho);
}

leitura_etiquetas ler_etiquetas_faixas(const QStringList& caminhos, interacao& ui) {
    leitura_etiquetas leitura;
    leitura.faixas.reserve(caminhos.size());
    for (const QString& caminho : caminhos) {
        ui.processar_eventos();
        if (ui.parada_pedida()) {
            leitura.interrompida = true;
            break;
        }
        leitura.faixas.append(ler_etiquetas(caminho));
        if (leitura.faixas.constLast().estado == estado_etiquetas::ilegiveis) ++leitura.ilegiveis;
    }
    return leitura;
}

}  // namespace korvan
