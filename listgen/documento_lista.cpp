/*
 * Builds the text of each track-list row from a fixed table of templates. Each template is an
 * ordered run of two or three fields (track, artist, song) with fixed text around each one. From
 * one template come the placeholder pattern, the row's plain text, the coloured runs, and the menu
 * label with translated column titles. Every lookup goes through modelo_de, so an out-of-range
 * index falls back to the first template. When the document shows durations, they are found by the
 * row's trimmed track field and appended; linha_total sums them.
 */
#include "listgen/documento_lista.h"

#include <array>

#include "listgen/texto_lista.h"
#include "settings/entradas.h"
#include "settings/idioma.h"

namespace korvan {

namespace {

// One field of a template with the texts written before and after it; the run of the piece is
// these three texts in the field's colour.
struct peca {
    cor_trecho campo;
    const char* antes;
    const char* depois;
};

struct modelo {
    std::array<peca, 3> pecas;
    // How many of pecas are used, 2 or 3; in two-field templates the third piece is filler that
    // montar and trechos_linha never read.
    int quantidade;
    int imagem;
};

constexpr cor_trecho F = cor_trecho::faixa;
constexpr cor_trecho A = cor_trecho::artista;
constexpr cor_trecho M = cor_trecho::musica;

// Template 3, for example, gives "[artista] - [musica] ([faixa])". Template 2 uses only its first
// two pieces and gives "[faixa]. [musica]".
const std::array<modelo, quantidade_modelos> modelos = {{
    {{{{F, "", ". "}, {A, "", " - "}, {M, "", ""}}}, 3, 25},
    {{{{F, "", ". "}, {M, "", " - "}, {A, "", ""}}}, 3, 25},
    {{{{F, "", ". "}, {M, "", ""}, {M, "", ""}}}, 2, 25},
    {{{{A, "", " - "}, {M, "", " "}, {F, "(", ")"}}}, 3, 23},
    {{{{A, "", " - "}, {M, "", ""}, {M, "", ""}}}, 2, 23},
    {{{{M, "", " - "}, {A, "", " "}, {F, "(", ")"}}}, 3, 24},
    {{{{M, "", " - "}, {A, "", ""}, {A, "", ""}}}, 2, 24},
    {{{{M, "", " "}, {F, "(", ")"}, {F, "", ""}}}, 2, 24},
}};

const modelo& modelo_de(int indice) {
    // Any index outside the table, negative ones included, gives template 0, so at() never throws
    // here.
    return modelos.at(indice >= 0 && indice < quantidade_modelos ? indice : 0);
}

QString marcador(cor_trecho campo) {
    switch (campo) {
        case cor_trecho::faixa:
            return QStringLiteral("[faixa]");
        case cor_trecho::artista:
            return QStringLiteral("[artista]");
        case cor_trecho::musica:
            return QStringLiteral("[musica]");
    }
    // Reached only by a value outside the three named fields, and yields no placeholder.
    return {};
}

entrada entrada_coluna(cor_trecho campo) {
    switch (campo) {
        case cor_trecho::faixa:
            return entrada::coluna_faixa;
        case cor_trecho::artista:
            return entrada::gerar_lista_artista;
        case cor_trecho::musica:
            return entrada::coluna_musica;
    }
    // A value outside the three fields is labelled with the song column.
    return entrada::coluna_musica;
}

const QString& campo(const campos_lista& c, cor_trecho qual) {
    switch (qual) {
        case cor_trecho::faixa:
            return c.faixa;
        case cor_trecho::artista:
            return c.artista;
        case cor_trecho::musica:
            break;
    }
    // Song is both its own case and the fallback for any other value.
    return c.musica;
}

// The template's pieces with the field of each written by "texto_campo".
template <typename Funcao>
QString montar(int indice, Funcao texto_campo) {
    const modelo& m = modelo_de(indice);
    QString r;
    for (int i = 0; i < m.quantidade; ++i) {
        const peca& p = m.pecas.at(i);
        r += QLatin1String(p.antes) + texto_campo(p.campo) + QLatin1String(p.depois);
    }
    return r;
}

campos_lista campos_aparados(const linha_lista& linha) {
    campos_lista c = campos_da_linha(linha);
    return {aparar(c.faixa), aparar(c.artista), aparar(c.musica)};
}

}  // namespace

// Each component is written as two zero-padded hex digits and the whole is uppercased: (255, 8, 0)
// gives "#FF0800".
QString cor_rgb::texto() const {
    return QStringLiteral("#%1%2%3")
        .arg(vermelho, 2, 16, QLatin1Char('0'))
        .arg(verde, 2, 16, QLatin1Char('0'))
        .arg(azul, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool cor_rgb::ler(const QString& texto, cor_rgb* cor) {
    // Anything other than "#" plus six characters is refused, and on every refusal *cor is left
    // untouched.
    if (texto.size() != 7 || !texto.startsWith(QLatin1Char('#'))) return false;
    bool ok = false;
    // For "#FF0800" valor is 0xFF0800; the shifts and 8-bit casts then keep 0xFF, 0x08 and 0x00.
    const uint valor = QStringView(texto).mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    *cor = {static_cast<std::uint8_t>(valor >> 16), static_cast<std::uint8_t>(valor >> 8),
            static_cast<std::uint8_t>(valor)};
    return true;
}

const cor_rgb& documento_lista::cor(cor_trecho qual) const {
    switch (qual) {
        case cor_trecho::faixa:
            return cor_faixa;
        case cor_trecho::artista:
            return cor_artista;
        case cor_trecho::musica:
            break;
    }
    return cor_musica;
}

QString padrao_modelo(int modelo) {
    return montar(modelo, marcador);
}

// The fields are substituted into the pattern, so each one lands where padrao_modelo put its
// marker.
QString texto_linha(int modelo, const linha_lista& linha) {
    const campos_lista c = campos_aparados(linha);
    QString r = padrao_modelo(modelo);
    r.replace(QStringLiteral("[faixa]"), c.faixa);
    r.replace(QStringLiteral("[artista]"), c.artista);
    r.replace(QStringLiteral("[musica]"), c.musica);
    return r;
}

// Unlike texto_linha, each piece stays its own run tagged with its field, so a renderer can give
// each run that field's colour.
QVector<trecho> trechos_linha(int modelo, const linha_lista& linha) {
    const campos_lista c = campos_aparados(linha);
    const auto& m = modelo_de(modelo);
    QVector<trecho> r;
    for (int i = 0; i < m.quantidade; ++i) {
        const peca& p = m.pecas.at(i);
        r.push_back(
            {QLatin1String(p.antes) + campo(c, p.campo) + QLatin1String(p.depois), p.campo});
    }
    return r;
}

QString duracao_da_linha(const documento_lista& documento, const linha_lista& linha) {
    if (!documento.mostrar_duracoes) return {};
    // Durations are keyed by the trimmed track field, the same key linha_total uses; a row with no
    // entry gets no duration.
    const auto d = documento.duracoes.constFind(aparar(campos_da_linha(linha).faixa));
    return d == documento.duracoes.constEnd() ? QString() : formatar_duracao(*d);
}

QVector<trecho> trechos_documento(const documento_lista& documento, const linha_lista& linha) {
    QVector<trecho> r = trechos_linha(documento.modelo, linha);
    const QString duracao = duracao_da_linha(documento, linha);
    if (!duracao.isEmpty())
        r.push_back({QStringLiteral(" (") + duracao + QLatin1Char(')'), cor_trecho::faixa});
    return r;
}

QString texto_documento(const documento_lista& documento, const linha_lista& linha) {
    const QString duracao = duracao_da_linha(documento, linha);
    const QString texto = texto_linha(documento.modelo, linha);
    return duracao.isEmpty() ? texto : texto + QStringLiteral(" (") + duracao + QLatin1Char(')');
}

QString linha_total(const documento_lista& documento) {
    if (!documento.mostrar_duracoes) return {};
    qint64 total = 0;
    for (const linha_lista& linha : documento.linhas) {
        // A row with no duration adds nothing, so the total covers only the rows that have one.
        const auto d = documento.duracoes.constFind(aparar(campos_da_linha(linha).faixa));
        if (d != documento.duracoes.constEnd()) total += *d;
    }
    return formatar_texto(documento.formato_total, {formatar_duracao(total)});
}

QString texto_item_modelo(int modelo, const tabela_traducao& lerid) {
    // Each field appears as its translated column title, which gives the template's label in the
    // current language.
    return montar(modelo, [&](cor_trecho c) { return lerid(entrada_coluna(c)); });
}

int imagem_modelo(int modelo) {
    return modelo_de(modelo).imagem;
}

}  // namespace korvan
