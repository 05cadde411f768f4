#include "listgen/etiquetas.h"

#include <taglib/asffile.h>
#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

#include <QFile>

#include "platform/interacao.h"
#include "platform/texto_arquivo.h"
#include "tracklist/faixa.h"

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

// ID3v1 has no encoding field. The standard says Latin-1, but the Windows programs that write most
// of these tags use Windows-1252, whose quotes, dashes and euro sign Latin-1 turns into control
// characters.
class texto_id3v1_1252 : public TagLib::ID3v1::StringHandler {
  public:
    TagLib::String parse(const TagLib::ByteVector& dados) const override {
        // A field is padded with NULs: the text ends at the first one.
        const QByteArray bytes(dados.data(), static_cast<int>(dados.size()));
        const QString texto = decodificar_texto(bytes.left(bytes.indexOf('\0'))).trimmed();
        return TagLib::String(texto.toStdString(), TagLib::String::UTF8);
    }
};

void usar_1252_no_id3v1() {
    // TagLib keeps one handler for the whole process; it must outlive every read.
    static const texto_id3v1_1252 handler;
    static const bool instalado = (TagLib::ID3v1::Tag::setStringHandler(&handler), true);
    (void)instalado;
}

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

// Every value of a field, joined by " / " ("Artist A / Artist B"): TagLib's own artist() runs
// them together with a blank.
QString valores_etiqueta(const TagLib::PropertyMap& propriedades, const char* campo) {
    const auto valores = propriedades.find(campo);
    if (valores == propriedades.end()) return {};
    QStringList textos;
    for (const TagLib::String& valor : valores->second) {
        const QString texto = texto_etiqueta(valor);
        if (!texto.isEmpty()) textos << texto;
    }
    return textos.join(QStringLiteral(" / "));
}

etiquetas_faixa de_propriedades(const TagLib::PropertyMap& propriedades) {
    etiquetas_faixa lidas;
    lidas.artista = valores_etiqueta(propriedades, "ARTIST");
    lidas.titulo = valores_etiqueta(propriedades, "TITLE");
    if (lidas.artista.isEmpty() || lidas.titulo.isEmpty()) return etiquetas_faixa{};
    lidas.estado = estado_etiquetas::lidas;
    return lidas;
}

// The playing time when the file's audio was read; -1 when it was not, or could not be.
qint64 duracao(const TagLib::AudioProperties* audio) {
    return audio ? audio->lengthInMilliseconds() : -1;
}

etiquetas_faixa ilegivel() {
    etiquetas_faixa e;
    e.estado = estado_etiquetas::ilegiveis;
    return e;
}

// An MP3 must hold at least one MPEG frame after its ID3v2 tag: anything else only wears the name.
etiquetas_faixa ler_mpeg(const QString& caminho, bool com_duracao) {
    TagLib::MPEG::File arquivo(nome_taglib(caminho), com_duracao);
    if (!arquivo.isOpen() || !arquivo.isValid() || arquivo.firstFrameOffset() < 0) {
        return ilegivel();
    }
    etiquetas_faixa lidas = de_propriedades(arquivo.properties());
    if (com_duracao) lidas.duracao_ms = duracao(arquivo.audioProperties());
    return lidas;
}

etiquetas_faixa ler_asf(const QString& caminho, bool com_duracao) {
    TagLib::ASF::File arquivo(nome_taglib(caminho), com_duracao);
    if (!arquivo.isOpen() || !arquivo.isValid()) return ilegivel();
    etiquetas_faixa lidas = de_propriedades(arquivo.properties());
    if (com_duracao) lidas.duracao_ms = duracao(arquivo.audioProperties());
    return lidas;
}

}  // namespace

etiquetas_faixa ler_etiquetas(const QString& caminho, bool com_duracao) {
    usar_1252_no_id3v1();
    if (caminho.endsWith(QLatin1String(".wma"), Qt::CaseInsensitive))
        return ler_asf(caminho, com_duracao);
    return ler_mpeg(caminho, com_duracao);
}

QStringList caminhos_das_faixas(const QStringList& linhas_faixa) {
    QStringList caminhos;
    caminhos.reserve(linhas_faixa.size());
    for (const QString& linha : linhas_faixa)
        caminhos << campo_da_faixa(linha, campo_faixa::caminho);
    return caminhos;
}

leitura_etiquetas ler_etiquetas_faixas(const QStringList& caminhos, interacao& ui,
                                       bool com_duracao) {
    leitura_etiquetas leitura;
    leitura.faixas.reserve(caminhos.size());
    for (const QString& caminho : caminhos) {
        ui.processar_eventos();
        if (ui.parada_pedida()) {
            leitura.interrompida = true;
            break;
        }
        leitura.faixas.append(ler_etiquetas(caminho, com_duracao));
        if (leitura.faixas.constLast().estado == estado_etiquetas::ilegiveis) ++leitura.ilegiveis;
    }
    return leitura;
}

}  // namespace korvan
