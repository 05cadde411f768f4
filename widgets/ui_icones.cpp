/*
 * Maps each drawing to a resource file name and builds icons whose source is chosen only when Qt
 * first draws or measures them. icone_acao wraps a theme lookup, with a fallback to the program's
 * SVG, in a motor_icone_adiado. That engine runs its lookup function once, on first use, and sends
 * every later paint or size query to the icon it got. imagem_lista_principal turns the list
 * window's image numbers into such icons.
 */
#include "widgets/ui_icones.h"

#include <QIconEngine>
#include <QPainter>

namespace {

// Gives one name per enumerator, used as the SVG's base name; a value outside the enumerators
// falls through to an empty name.
QString nome_arquivo(desenho_icone desenho) {
    switch (desenho) {
        case desenho_icone::novo:
            return QStringLiteral("novo");
        case desenho_icone::salvar:
            return QStringLiteral("salvar");
        case desenho_icone::abrir:
            return QStringLiteral("abrir");
        case desenho_icone::adicionar:
            return QStringLiteral("adicionar");
        case desenho_icone::remover:
            return QStringLiteral("remover");
        case desenho_icone::descer:
            return QStringLiteral("descer");
        case desenho_icone::subir:
            return QStringLiteral("subir");
        case desenho_icone::copiar:
            return QStringLiteral("copiar");
        case desenho_icone::lista:
            return QStringLiteral("lista");
        case desenho_icone::texto:
            return QStringLiteral("texto");
        case desenho_icone::ajuda:
            return QStringLiteral("ajuda");
        case desenho_icone::reproduzir:
            return QStringLiteral("reproduzir");
        case desenho_icone::substituir:
            return QStringLiteral("substituir");
        case desenho_icone::renomear:
            return QStringLiteral("renomear");
        case desenho_icone::localizar:
            return QStringLiteral("localizar");
        case desenho_icone::mover:
            return QStringLiteral("mover");
        case desenho_icone::auto_renomear:
            return QStringLiteral("auto_renomear");
        case desenho_icone::estrutura:
            return QStringLiteral("estrutura");
        case desenho_icone::selecionar_tudo:
            return QStringLiteral("selecionar_tudo");
        case desenho_icone::idioma:
            return QStringLiteral("idioma");
        case desenho_icone::sobre:
            return QStringLiteral("sobre");
        case desenho_icone::sair:
            return QStringLiteral("sair");
        case desenho_icone::faixa:
            return QStringLiteral("faixa");
        case desenho_icone::artista:
            return QStringLiteral("artista");
        case desenho_icone::musica:
            return QStringLiteral("musica");
        case desenho_icone::crescente:
            return QStringLiteral("crescente");
        case desenho_icone::decrescente:
            return QStringLiteral("decrescente");
        case desenho_icone::desfazer:
            return QStringLiteral("desfazer");
        case desenho_icone::refazer:
            return QStringLiteral("refazer");
    }
    return QString();
}

// An icon found only when it is first drawn or measured, after the window is on the screen:
// looking a theme name up walks the theme's folders, and the style's own pictures go through every
// image plugin; either, done while the window was being built, slowed its start.
class motor_icone_adiado : public QIconEngine {
  public:
    // achar_ is only stored here; nothing is looked up until the first query.
    explicit motor_icone_adiado(std::function<QIcon()> achar) : achar_(std::move(achar)) {}

    // Draws the resolved icon centred in r. Each override below resolves first, so whichever query
    // comes first pays for the lookup.
    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        resolvido().paint(p, r, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
        return resolvido().pixmap(tamanho, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado,
                         qreal escala) override {
        // Passes the device pixel ratio on so the resolved icon can give a pixmap for high-density
        // screens.
        return resolvido().pixmap(tamanho, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
        return resolvido().actualSize(tamanho, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return resolvido().availableSizes(modo, estado);
    }
    QString iconName() override { return resolvido().name(); }
    // Never null: whoever makes one has a picture to stand in.
    bool isNull() override { return false; }
    // A copy made before first use carries its own achar_ and runs the lookup separately; a copy
    // made after it carries the resolved icon.
    QIconEngine* clone() const override { return new motor_icone_adiado(*this); }
    QString key() const override { return QStringLiteral("korvan_adiado"); }

  private:
    // Runs achar_ at most once. It is cleared after the call, so later queries return the stored
    // icone_ without looking again.
    const QIcon& resolvido() {
        if (achar_) {
            icone_ = achar_();
            achar_ = nullptr;
        }
        return icone_;
    }

    std::function<QIcon()> achar_;
    QIcon icone_;
};

}  // namespace

// For example, desenho_icone::copiar gives ":/icones/copiar.svg".
QString arquivo_icone(desenho_icone desenho) {
    return QStringLiteral(":/icones/%1.svg").arg(nome_arquivo(desenho));
}

QIcon icone_proprio(desenho_icone desenho) {
    return QIcon(arquivo_icone(desenho));
}

// QIcon takes ownership of the engine passed to it.
QIcon icone_adiado(std::function<QIcon()> achar) {
    return QIcon(new motor_icone_adiado(std::move(achar)));
}

QIcon icone_acao(const QString& nome_tema, desenho_icone desenho) {
    // nome_tema and desenho are captured by value because the lambda runs long after this call
    // returns. The theme is asked first whether it has the name, so a missing name falls back to
    // the program's drawing.
    return icone_adiado([nome_tema, desenho] {
        return QIcon::hasThemeIcon(nome_tema) ? QIcon::fromTheme(nome_tema)
                                              : icone_proprio(desenho);
    });
}

// Each call builds a new deferred icon. For example, 24 gives the theme's audio-x-generic, or
// musica.svg when the theme lacks it.
QIcon imagem_lista_principal(int indice) {
    switch (indice) {
        case 23:
            return icone_acao(QStringLiteral("im-user"), desenho_icone::artista);
        case 24:
            return icone_acao(QStringLiteral("audio-x-generic"), desenho_icone::musica);
        case 25:
            return icone_acao(QStringLiteral("media-optical-audio"), desenho_icone::faixa);
        case 26:
            return icone_acao(QStringLiteral("view-sort-ascending"), desenho_icone::crescente);
        case 27:
            return icone_acao(QStringLiteral("view-sort-descending"), desenho_icone::decrescente);
        default:
            return QIcon();
    }
}
