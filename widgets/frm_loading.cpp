/*
 * Draws the waiting bar's frames in code and runs the waiting window, together with the helpers
 * that disable and then enable again the program's other windows. mostrar_aguarde takes a token
 * from desativar_janelas and starts the timer that steps through the frames. fechar_aguarde, or
 * the destructor if the window is destroyed while still showing, hands that token to
 * reativar_janelas. The stop button and Escape only set a flag, which the running operation reads
 * through parada_pedida.
 */
#include "widgets/frm_loading.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int largura_quadro = 160;
constexpr int altura_quadro = 24;
constexpr int total_quadros = 20;
constexpr int total_pontos = 8;
// Twenty frames at 60 ms make the wave go round once every 1.2 seconds.
constexpr int intervalo_quadro_ms = 60;

const QColor cor_apagada(0xd5, 0xdc, 0xe6);
const QColor cor_acesa(0x1f, 0x4e, 0x8c);

QColor misturar(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// How lit dot "ponto" is when the wave's crest stands at "crista" (both in dot units); the wave
// wraps around so the loop has no visible seam.
double brilho(int ponto, double crista) {
    double distancia = std::fabs(ponto - crista);
    distancia = std::min(distancia, total_pontos - distancia);
    // E.g. dot 0 with the crest at 7.6: the plain distance 7.6 wraps to 0.4, giving brightness
    // 0.84; dots 2.5 or more away stay fully dim.
    return std::max(0.0, 1.0 - distancia / 2.5);
}

QPixmap desenhar_quadro(int indice) {
    QPixmap quadro(largura_quadro, altura_quadro);
    quadro.fill(Qt::white);
    QPainter p(&quadro);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The crest advances 8 / 20 = 0.4 dot per frame, so after the twentieth frame it is back where
    // the first began.
    const double crista = double(indice) * total_pontos / total_quadros;
    const double passo = double(largura_quadro) / total_pontos;
    for (int i = 0; i < total_pontos; ++i) {
        const double b = brilho(i, crista);
        // Dots sit 160 / 8 = 20 pixels apart and grow from radius 5 to 7 as they light up, so the
        // widest is 14 pixels across and never touches its neighbours.
        const double raio = 5.0 + 2.0 * b;
        p.setBrush(misturar(cor_apagada, cor_acesa, b));
        p.drawEllipse(QPointF(passo * (i + 0.5), altura_quadro / 2.0), raio, raio);
    }
    return quadro;
}

bool janela_comum(const QWidget* w) {
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::Desktop:
            return false;
        default:
            return true;
    }
}

}  // namespace

QList<QPixmap> quadros_barra() {
    QList<QPixmap> quadros;
    for (int i = 0; i < total_quadros; ++i) quadros.append(desenhar_quadro(i));
    return quadros;
}

janelas_desativadas desativar_janelas(const QWidget* exceto) {
    // Collect first, then disable: disabling a window also disables its child windows, which
    // would otherwise look as if they had been disabled before.
    janelas_desativadas janelas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != exceto && janela_comum(w) && w->isVisible() && w->isEnabled())
            janelas.append(janela_desativada{w, w->focusWidget()});
    }
    for (const janela_desativada& d : janelas) d.janela->setEnabled(false);
    return janelas;
}

void reativar_janelas(const janelas_desativadas& janelas) {
    for (const janela_desativada& d : janelas) {
        if (!d.janela) continue;
        d.janela->setEnabled(true);
        // The remembered control gets the focus back only if it can still take it.
        if (d.foco && d.foco->isEnabled() && d.foco->isVisible())
            d.foco->setFocus(Qt::OtherFocusReason);
    }
    // The waiting window had the keyboard; without this the window under it would be left
    // without it until clicked.
    if (!QApplication::activeWindow() && !janelas.isEmpty() && janelas.first().janela)
        janelas.first().janela->activateWindow();
}

Tform_loading::Tform_loading(QWidget* janela_principal)
    : QWidget(janela_principal, Qt::Dialog | Qt::FramelessWindowHint),
      janela_principal_(janela_principal),
      lista_gif_(quadros_barra()) {
    setObjectName(QStringLiteral("form_loading"));
    setAttribute(Qt::WA_ShowWithoutActivating);

    painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("painel"));
    painel->setStyleSheet(
        QStringLiteral("#painel { background: white; border: 1px solid #999999; }"));

    anima_acao = new QLabel(painel);
    anima_acao->setObjectName(QStringLiteral("anima_acao"));
    anima_acao->setFixedSize(largura_quadro, altura_quadro);
    // The first frame is shown at once; the timer only steps to the later ones.
    anima_acao->setPixmap(lista_gif_.first());

    frase = new QLabel(QStringLiteral("Aguarde ..."), painel);
    frase->setObjectName(QStringLiteral("frase"));
    frase->setAlignment(Qt::AlignCenter);
    QFont negrito = frase->font();
    negrito.setBold(true);
    frase->setFont(negrito);

    bt_parar = new QPushButton(painel);
    bt_parar->setObjectName(QStringLiteral("bt_parar"));
    bt_parar->hide();
    connect(bt_parar, &QPushButton::clicked, this, [this] { parada_pedida_ = true; });

    auto* dentro = new QVBoxLayout(painel);
    dentro->setContentsMargins(18, 14, 18, 12);
    dentro->setSpacing(8);
    dentro->addWidget(anima_acao, 0, Qt::AlignHCenter);
    dentro->addWidget(frase);
    dentro->addWidget(bt_parar, 0, Qt::AlignHCenter);

    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(painel);
    setMinimumWidth(largura_quadro + 60);

    // Only mostrar_aguarde starts the timer, so a window that is built but not shown costs no
    // ticks.
    animacao_.setInterval(intervalo_quadro_ms);
    connect(&animacao_, &QTimer::timeout, this, &Tform_loading::avancar_quadro);
}

Tform_loading::~Tform_loading() {
    // After fechar_aguarde the token is empty and this does nothing; a window destroyed while
    // showing enables here the windows it disabled.
    reativar_janelas(JanelaWaiting);
}

void Tform_loading::mostrar_aguarde(const QString& texto) {
    JanelaWaiting = desativar_janelas(this);
    // Being a child of the main window, this window was disabled along with it.
    setEnabled(true);
    mostrando_ = true;
    // Each showing starts the bar from its first frame.
    quadro_ = 0;
    anima_acao->setPixmap(lista_gif_.first());
    animacao_.start();
    mudar_aguarde(texto);
    show();
    raise();
}

void Tform_loading::mudar_aguarde(const QString& texto) {
    frase->setText(texto);
    // A new text can change the window's size, so it is sized again and centred anew.
    adjustSize();
    centralizar();
}

void Tform_loading::oferecer_parada(const QString& texto_botao) {
    bt_parar->setText(texto_botao);
    bt_parar->show();
    adjustSize();
    centralizar();
}

void Tform_loading::keyPressEvent(QKeyEvent* evento) {
    // Escape counts as a stop request only while the stop button is shown; otherwise the key goes
    // the usual way.
    if (evento->key() == Qt::Key_Escape && bt_parar->isVisible()) {
        parada_pedida_ = true;
        return;
    }
    QWidget::keyPressEvent(evento);
}

void Tform_loading::fechar_aguarde() {
    // Returning early here is what makes a second call harmless.
    if (!mostrando_) return;
    mostrando_ = false;
    parada_pedida_ = false;
    bt_parar->hide();
    animacao_.stop();
    hide();
    reativar_janelas(JanelaWaiting);
    // Emptying the token keeps the destructor from enabling the windows a second time.
    JanelaWaiting.clear();
}

void Tform_loading::avancar_quadro() {
    // With twenty frames, frame 19 wraps back to 0.
    quadro_ = (quadro_ + 1) % lista_gif_.size();
    anima_acao->setPixmap(lista_gif_.at(quadro_));
}

void Tform_loading::centralizar() {
    QRect area;
    // Centred over the main window's frame while it is visible, otherwise over the primary
    // screen's available area.
    if (janela_principal_ && janela_principal_->isVisible()) {
        area = janela_principal_->frameGeometry();
    } else if (QScreen* tela = QGuiApplication::primaryScreen()) {
        area = tela->availableGeometry();
    }
    QRect g(QPoint(), size());
    g.moveCenter(area.center());
    move(g.topLeft());
}

void fechar_janelas_aguarde() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only windows still showing are closed, and each is deleted later through the event loop
        // rather than at once.
        if (auto* aguarde = qobject_cast<Tform_loading*>(w); aguarde && aguarde->mostrando()) {
            aguarde->fechar_aguarde();
            aguarde->deleteLater();
        }
    }
}
