/*
 * Builds the copy window and drives its choice of destination. Each control is made at a fixed
 * pixel place and then connected, and preparar later fills in the translated texts, the remembered
 * options and the first volume. Volumes are asked off this thread through consulta_volumes: the
 * list shows those that answered and, disabled, those that have not, and it is refilled each time
 * the query reports. Choosing a volume goes through pedir_volume, then volume_respondeu once that
 * volume answers, then mostrar_volume, which points the folder model and filtro_volume at its root
 * so the tree shows that volume alone. volume_pedido_ is the state shared along that path, and it
 * is cleared once the folders are shown.
 */
#include "copy/frm_copiall.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "copy/thread_copiar.h"
#include "copy/ui_imagens_copia.h"
#include "platform/caminhos.h"
#include "settings/configuracao.h"
#include "settings/entradas.h"
#include "settings/lembrancas.h"
#include "settings/ui_logotipo.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"
#include "widgets/modelo_arvore_pastas.h"
#include "widgets/ui_cabecalho_gradiente.h"
#include "widgets/ui_interacao_qt.h"

using namespace korvan;

// The pictures compiled into the window library. Resources of a static library are left out by
// the linker unless something names them, so they are registered here, once.
static void registrar_recursos() {
    // The static local is initialized on the first call only, so later windows register nothing
    // again.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(korvan);
        return true;
    }();
    Q_UNUSED(registrados);
}

// Keeps, of the file-system tree, only the chosen volume: its root with everything under it, and
// the folders above the root so the root can be reached. A folder inside it where another volume
// is mounted belongs to that volume, which is chosen in the volume list; otherwise the free space
// checked and shown would be the one of a volume the copy does not write to.
class filtro_volume : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Sets the volume to keep and gathers the mount points that lie under it. For example, with
    // root /media/usb and another volume mounted at /media/usb/sd, that folder and everything
    // under it is hidden, while /media stays as the way to the root.
    void definir_raiz(const QString& raiz) {
        raiz_ = QDir::fromNativeSeparators(raiz);
        outros_volumes_.clear();
        for (const QString& ponto : pontos_montagem()) {
            const QString caminho = QDir::fromNativeSeparators(ponto);
            // The root is itself a mount point and is left out here; otherwise the chosen volume
            // would hide itself.
            if (caminho != raiz_ && dentro_de(caminho, raiz_)) outros_volumes_.insert(caminho);
        }
        // The rows already filtered were judged against the old root; without this the tree keeps
        // showing them.
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override {
        // The source is the folder model set in criar_destino, which answers filePath; the cast
        // holds only while that stays so.
        const auto* modelo = static_cast<const QFileSystemModel*>(sourceModel());
        const QString caminho = modelo->filePath(modelo->index(linha, 0, pai));
        // A rejected row takes its children with it, so one entry hides the whole other volume.
        if (outros_volumes_.contains(caminho)) return false;
        // The first test keeps the root and what lies under it, the second keeps the folders above
        // it; a sibling such as /home, with root /media/usb, passes neither.
        return dentro_de(caminho, raiz_) || dentro_de(raiz_, caminho);
    }

  private:
    QString raiz_;
    QSet<QString> outros_volumes_;
};

namespace {

constexpr int largura_janela = 764;
// How long the constructor waits for the volume query before the first fill; later answers refill
// the list.
constexpr std::chrono::milliseconds espera_inicial_volumes{500};
// How long a chosen volume may take to answer before the window stops waiting and leaves Start and
// the folders disabled.
constexpr std::chrono::milliseconds espera_volume_escolhido{500};
constexpr int altura_janela = 422;

QLabel* rotulo(QWidget* pai, const char* nome, int x, int y, const QString& texto = QString(),
               bool negrito = false) {
    // Labels built with no text are sized again by aplicar_textos once their translations are set.
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(x, y);
    // Fits the label to its text and font, bold included.
    l->adjustSize();
    return l;
}

// Folder rows with room around their names: the window's small font otherwise packs them so
// tight that the names touch.
class delegado_pasta : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QSize tamanho = QStyledItemDelegate::sizeHint(opcao, indice);
        // Example: a font 13 pixels high gives rows at least 21 pixels high; because the tree uses
        // uniform row heights, the first row's height sets all of them.
        tamanho.setHeight(std::max(tamanho.height(), opcao.fontMetrics.height() + 8));
        return tamanho;
    }
};

QToolButton* botao(QWidget* pai, const char* nome, int y, imagem_copia imagem) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    // All buttons share the column at x 647; their y values of 114, 159 and 204 are 45 apart, the
    // button height, so they stack without a gap.
    b->setGeometry(647, y, 98, 45);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(QIcon(desenhar_imagem_copia(imagem)));
    b->setIconSize(QSize(16, 16));
    return b;
}

}  // namespace

Tform_copiar::Tform_copiar(const modelo_faixas& faixas, const tabela_traducao& lerid, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint),
      faixas_(faixas),
      lerid_(lerid),
      ui_proprio_(std::make_unique<interacao_qt>(this)),
      ui_(ui_proprio_.get()) {
    // Must come before criar_controles, whose animation loads a picture from these resources.
    registrar_recursos();
    setObjectName(QStringLiteral("form_copiar"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(largura_janela, altura_janela);
    // Controls come first because ligar_eventos connects to them and would otherwise reach null
    // pointers.
    criar_controles();
    ligar_eventos();
    // Most volumes answer at once and the window opens with all of them; one that does not answer
    // never keeps it from opening, and is listed when it answers.
    consulta_volumes_ = std::make_unique<consulta_volumes>(QCoreApplication::applicationFilePath());
    // The query can answer after the wait below; each report refills the list on this window.
    consulta_volumes_->avisar(this, [this] { preencher_volumes(); });
    consulta_volumes_->esperar(espera_inicial_volumes);
    // Fills the list with whatever has answered so far, even when the wait ran out.
    preencher_volumes();
}

void Tform_copiar::preencher_volumes() {
    // Read before the list is cleared, so the choice can be put back.
    const QString escolhido = volume_escolhido();
    // Clearing and refilling change the current index. Blocking signals keeps drive_listaChange
    // from reacting to a volume the user never chose, and the choice restored below is set
    // silently.
    const QSignalBlocker bloqueio(drive_lista);
    const QIcon icone = QFileIconProvider().icon(QFileIconProvider::Drive);
    drive_lista->clear();
    for (const volume_destino& v : consulta_volumes_->volumes())
        drive_lista->addItem(icone, texto_volume(v), v.raiz);
    // The combo box's own model is a QStandardItemModel, which lets single items be disabled.
    auto* itens = static_cast<QStandardItemModel*>(drive_lista->model());
    for (const QString& raiz : consulta_volumes_->sem_resposta()) {
        drive_lista->addItem(
            icone, lerid_.formatar(entrada::volume_sem_resposta, {QDir::toNativeSeparators(raiz)}),
            raiz);
        itens->item(drive_lista->count() - 1)->setEnabled(false);
    }
    int largura = 0;
    for (int i = 0; i < drive_lista->count(); ++i)
        largura = std::max(largura,
                           drive_lista->fontMetrics().horizontalAdvance(drive_lista->itemText(i)));
    // The popup is widened to the longest text plus the icon and 32 pixels of margin, while the
    // closed box keeps its width.
    drive_lista->view()->setMinimumWidth(largura + drive_lista->iconSize().width() + 32);
    if (escolhido.isEmpty()) {
        // Adding the first item to an empty box makes it current; this undoes that, so no volume
        // is chosen for the user.
        drive_lista->setCurrentIndex(-1);
        return;
    }
    // A chosen volume that is no longer listed is added back under its plain path, so the choice
    // is kept.
    if (drive_lista->findData(escolhido) < 0)
        drive_lista->addItem(icone, QDir::toNativeSeparators(escolhido), escolhido);
    drive_lista->setCurrentIndex(drive_lista->findData(escolhido));
}

// The label, the file system and the free space beside the path, so that the medium is known
// before it is chosen.
QString Tform_copiar::texto_volume(const volume_destino& v) const {
    // A negative free space means it is not known, so only the path and the file system are shown.
    if (v.livre < 0) return QStringLiteral("%1  (%2)").arg(v.texto(), v.sistema_arquivos);
    return lerid_.formatar(entrada::volume_na_lista,
                           {v.texto(), v.sistema_arquivos, formatar_tamanho(v.livre)});
}

void Tform_copiar::criar_controles() {
    titulo_form = new cabecalho_gradiente(this);
    titulo_form->setGeometry(0, 0, largura_janela, 83);
    titulo_form->definir_logo(desenhar_logotipo(32));
    criar_destino();
    criar_painel_geral();
    criar_botoes();
    criar_opcoes();
    progresso_musica = new QProgressBar(this);
    progresso_musica->setObjectName(QStringLiteral("progresso_musica"));
    progresso_musica->setGeometry(279, 367, 466, 30);
    progresso_musica->setTextVisible(false);
    progresso_musica->setValue(0);
    // Polls every 100 ms once a forced end is under way; here it is only created, not started.
    vigia_forcado_ = new QTimer(this);
    vigia_forcado_->setInterval(100);
    connect(vigia_forcado_, &QTimer::timeout, this, &Tform_copiar::vigiar_fim_forcado);
    tempo_corrido = new QTimer(this);
    tempo_corrido->setObjectName(QStringLiteral("tempo_corrido"));
    // Ticks once a second for the elapsed-time counter; it is not started here.
    tempo_corrido->setInterval(1000);
}

void Tform_copiar::criar_destino() {
    label_01 = rotulo(this, "label_01", 24, 97);
    drive_lista = new QComboBox(this);
    drive_lista->setObjectName(QStringLiteral("drive_lista"));
    drive_lista->setGeometry(24, 114, 241, 22);
    drive_lista->setFocusPolicy(Qt::ClickFocus);
    // The list opens as wide as its longest line; the closed box keeps the design width.
    drive_lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drive_lista->view()->setTextElideMode(Qt::ElideNone);

    auto* modelo = new modelo_arvore_pastas(this);
    modelo->definir_pontos_montagem(pontos_montagem());
    modelo_diretorios = modelo;
    filtro_ = new filtro_volume(this);
    filtro_->setSourceModel(modelo_diretorios);
    diretorios_lista = new QTreeView(this);
    diretorios_lista->setObjectName(QStringLiteral("diretorios_lista"));
    diretorios_lista->setGeometry(24, 140, 241, 215);
    // The tree sees the filter, never the folder model directly, so indexes must be mapped through
    // filtro_, as escolher_diretorio and mostrar_volume do.
    diretorios_lista->setModel(filtro_);
    diretorios_lista->setHeaderHidden(true);
    diretorios_lista->setUniformRowHeights(true);
    diretorios_lista->setItemDelegate(new delegado_pasta(diretorios_lista));
    // Column 0 holds the names; the other columns of the folder model are hidden.
    for (int coluna = 1; coluna < modelo_diretorios->columnCount(); ++coluna)
        diretorios_lista->hideColumn(coluna);
    diretorios_lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    diretorios_lista->setFocusPolicy(Qt::ClickFocus);

    mostrar_dir = new QLineEdit(this);
    mostrar_dir->setObjectName(QStringLiteral("mostrar_dir"));
    mostrar_dir->setGeometry(24, 359, 241, 21);
    // Shows the destination; what is typed there would never be used.
    mostrar_dir->setReadOnly(true);
    mostrar_dir->setFocusPolicy(Qt::ClickFocus);

    title_03 = rotulo(this, "title_03", 24, 384, QString(), true);
    rz_espacolivre = rotulo(this, "rz_espacolivre", 103, 384);
}

void Tform_copiar::criar_painel_geral() {
    painel_geral = new QFrame(this);
    painel_geral->setObjectName(QStringLiteral("painel_geral"));
    painel_geral->setGeometry(279, 114, 358, 135);
    painel_geral->setStyleSheet(QStringLiteral(
        "#painel_geral { background: white; border: 1px solid #9FB2C7; border-radius: 6px; }"));

    animacao = new QLabel(painel_geral);
    animacao->setObjectName(QStringLiteral("animacao"));
    animacao->setGeometry(16, 28, 76, 77);
    filme_animacao = new QMovie(QStringLiteral(":/copiando.gif"), QByteArray(), this);
    animacao->setMovie(filme_animacao);
    // Shows the first frame as a still picture until the animation runs.
    filme_animacao->jumpToFrame(0);

    contagem_tempo = rotulo(painel_geral, "contagem_tempo", 33, 10, "00:00:00", true);
    contagem_faixa = rotulo(painel_geral, "contagem_faixa", 32, 112, "000/000", true);

    painel_info_musicas = new QWidget(painel_geral);
    painel_info_musicas->setObjectName(QStringLiteral("painel_info_musicas"));
    painel_info_musicas->setGeometry(98, 20, 249, 101);
    title_01 = rotulo(painel_info_musicas, "title_01", 0, 25, "Faixa:", true);
    // A fixed width of 59 with right alignment lines both titles up against their values, which
    // start at x 63.
    title_01->setGeometry(0, 25, 59, title_01->height());
    title_01->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rz_faixa = rotulo(painel_info_musicas, "rz_faixa", 63, 25);
    rz_faixa->resize(178, rz_faixa->height());
    title_02 = rotulo(painel_info_musicas, "title_02", 0, 44, QString::fromUtf8("Música:"), true);
    title_02->setGeometry(0, 44, 59, title_02->height());
    title_02->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rz_musica = rotulo(painel_info_musicas, "rz_musica", 63, 44);
    rz_musica->setGeometry(63, 44, 178, 44);
    rz_musica->setWordWrap(true);
    rz_musica->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden at first; this panel shares painel_geral with painel_info, whose area overlaps it.
    painel_info_musicas->hide();

    painel_info = new QWidget(painel_geral);
    painel_info->setObjectName(QStringLiteral("painel_info"));
    painel_info->setGeometry(101, 13, 251, 120);
    tipo_operacao = new QWidget(painel_info);
    tipo_operacao->setObjectName(QStringLiteral("tipo_operacao"));
    tipo_operacao->setGeometry(1, 33, 240, 40);
    imagem_operacao = new QLabel(tipo_operacao);
    imagem_operacao->setFixedSize(24, 24);
    texto_operacao = new QLabel(tipo_operacao);
    QFont negrito = texto_operacao->font();
    negrito.setPixelSize(13);
    negrito.setBold(true);
    texto_operacao->setFont(negrito);
    texto_operacao->setWordWrap(true);
    auto* linha = new QHBoxLayout(tipo_operacao);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(10);
    linha->addWidget(imagem_operacao);
    linha->addWidget(texto_operacao, 1);
    rz_resumo = new QLabel(painel_info);
    rz_resumo->setObjectName(QStringLiteral("rz_resumo"));
    rz_resumo->setGeometry(1, 40, 250, 80);
    rz_resumo->setWordWrap(true);
    rz_resumo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden until there is a summary to show.
    rz_resumo->hide();
    criar_bt_corrigir_ordem();
    criar_bt_ejetar();
}

void Tform_copiar::criar_botoes() {
    bt_copiar = botao(this, "bt_copiar", 114, imagem_copia::gravar_16);
    bt_parar = botao(this, "bt_parar", 159, imagem_copia::parar_16);
    // Stop stays off while no run exists.
    bt_parar->setEnabled(false);
    bt_close = botao(this, "bt_close", 204, imagem_copia::sair_16);
}

void Tform_copiar::criar_opcoes() {
    opcao_copiar = new QGroupBox(this);
    opcao_copiar->setObjectName(QStringLiteral("opcao_copiar"));
    opcao_copiar->setGeometry(279, 254, 466, 105);
    for (int i = 0; i < 4; ++i) {
        itens_opcao[i] = new QCheckBox(opcao_copiar);
        itens_opcao[i]->setObjectName(QStringLiteral("opcao_copiar_%1").arg(i));
        // The rows are 20 pixels apart, so the four boxes sit at y 20, 40, 60 and 80.
        itens_opcao[i]->setGeometry(12, 20 + 20 * i, 230, 19);
    }
    title_04 = rotulo(opcao_copiar, "title_04", 248, 18, QString(), true);
    pasta_criada = new QLineEdit(opcao_copiar);
    pasta_criada->setObjectName(QStringLiteral("pasta_criada"));
    pasta_criada->setGeometry(248, 34, 193, 21);
    // The folder name and its title start hidden, unlike the two boxes below them.
    title_04->hide();
    pasta_criada->hide();
    opcao_verificar = new QCheckBox(opcao_copiar);
    opcao_verificar->setObjectName(QStringLiteral("opcao_verificar"));
    opcao_verificar->setGeometry(248, 60, 210, 19);
    opcao_ejetar = new QCheckBox(opcao_copiar);
    opcao_ejetar->setObjectName(QStringLiteral("opcao_ejetar"));
    opcao_ejetar->setGeometry(248, 80, 210, 19);
}

void Tform_copiar::ligar_eventos() {
    connect(drive_lista, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { drive_listaChange(); });
    connect(diretorios_lista->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { diretorios_listaChange(); });
    for (int i = 0; i < 4; ++i)
        connect(itens_opcao[i], &QCheckBox::toggled, this,
                [this, i](bool marcado) { opcao_copiarChange(i, marcado); });
    connect(bt_copiar, &QToolButton::clicked, this, &Tform_copiar::bt_copiarClick);
    connect(bt_parar, &QToolButton::clicked, this, &Tform_copiar::bt_pararClick);
    // reject ends in done, which this class overrides.
    connect(bt_close, &QToolButton::clicked, this, &QDialog::reject);
    connect(tempo_corrido, &QTimer::timeout, this, &Tform_copiar::tempo_corridoTimer);
}

void Tform_copiar::aplicar_textos() {
    setWindowTitle(lerid_(entrada::copia_titulo));
    titulo_form->definir(lerid_(entrada::copia_titulo), lerid_(entrada::copia_subtitulo));
    label_01->setText(lerid_(entrada::copia_rotulo_destino));
    label_01->adjustSize();
    title_03->setText(lerid_(entrada::copia_rotulo_espaco));
    title_03->adjustSize();
    title_04->setText(lerid_(entrada::copia_rotulo_pasta));
    title_04->adjustSize();
    bt_copiar->setText(lerid_(entrada::copia_iniciar));
    bt_parar->setText(lerid_(entrada::copia_parar));
    bt_close->setText(lerid_(entrada::copia_sair));
    title_01->setText(lerid_(entrada::rotulo_faixa_copia));
    title_02->setText(lerid_(entrada::rotulo_musica_copia));
    opcao_copiar->setTitle(lerid_(entrada::menu_opcoes));
    // The order must match itens_opcao: box i takes text i here and remembered option i in
    // preparar.
    const std::array<entrada, 4> textos_opcoes{
        entrada::copia_incluir_numero, entrada::copia_ordem_inversa, entrada::copia_nao_substituir,
        entrada::copia_em_pasta};
    for (size_t i = 0; i < itens_opcao.size(); ++i)
        itens_opcao[i]->setText(lerid_(textos_opcoes[i]));
    opcao_verificar->setText(lerid_(entrada::opcao_verificar));
    opcao_ejetar->setText(lerid_(entrada::opcao_ejetar));
}

void Tform_copiar::preparar(long double, const QString&) {
    aplicar_textos();
    const opcoes_copia_lembradas lembradas = ler_opcoes_copia();
    for (size_t i = 0; i < itens_opcao.size(); ++i) itens_opcao[i]->setChecked(lembradas.opcoes[i]);
    pasta_criada->setText(lembradas.pasta);
    opcao_verificar->setChecked(lembradas.verificar);
    opcao_ejetar->setChecked(lembradas.ejetar);
    // Kept false while the opening state is set, and made true at the end.
    form_ativa = false;
    travarbtform = true;
    const QString raiz = volume_inicial(consulta_volumes_->volumes(), lembradas.midia);
    if (raiz.isEmpty()) {
        // No medium to offer: nothing is chosen for the user, least of all the system's disk.
        drive_lista->setCurrentIndex(-1);
        rz_espacolivre->clear();
        bt_copiar->setEnabled(false);
    } else {
        escolher_volume(raiz);
    }
    // Runs after aplicar_textos, because the free-space label is placed from the width of the
    // translated title.
    posicionar_espaco_livre();
    mostrar_dir->setText(diretorio_);
    // Example: 12 tracks give "000/012".
    contagem_faixa->setText(QStringLiteral("000/") + completar_zeros(faixas_.quantidade(), 3));
    contagem_faixa->adjustSize();
    definir_status(lerid_(entrada::copia_status_pronto), imagem_gravar);
    form_ativa = true;
}

void Tform_copiar::definir_interacao(interacao& ui) {
    ui_ = &ui;
}

void Tform_copiar::pedir_volume(const QString& raiz) {
    rz_espacolivre->clear();
    // A query of a volume chosen earlier is dropped, so volume_respondeu only ever reads the
    // current one.
    consulta_espaco_.reset();
    if (raiz.isEmpty()) {
        // With no volume, the tree is pointed at an empty root at once, and there is nothing to
        // wait for.
        mostrar_volume(raiz);
        return;
    }
    // Set before the query is made, so that volume_respondeu, called from either path below, knows
    // which root to show.
    volume_pedido_ = raiz;
    consulta_espaco_ = std::make_unique<consulta_volumes>(raiz, consulta_volumes::so_o_caminho{});
    consulta_espaco_->avisar(this, [this] { volume_respondeu(); });
    // A volume that answers is shown at once; one that does not cannot be written to until it
    // does.
    if (consulta_espaco_->esperar(espera_volume_escolhido)) {
        volume_respondeu();
        return;
    }
    // Nothing may be written to a volume that is not answering yet: the destination is cleared,
    // and Start and the tree stay off until volume_respondeu runs.
    diretorio_.clear();
    mostrar_dir->clear();
    bt_copiar->setEnabled(false);
    diretorios_lista->setEnabled(false);
}

void Tform_copiar::volume_respondeu() {
    // Returns while the query is incomplete, and once the folders for this choice were already
    // shown, so a notification that follows the direct call does nothing.
    if (!consulta_espaco_ || !consulta_espaco_->completa() || volume_pedido_.isEmpty()) return;
    const QVector<volume_destino> volume = consulta_espaco_->volumes();
    // An empty answer passes -1, the same unknown value that the volume list uses for free space.
    rz_espacolivre->setText(texto_espaco_livre(volume.isEmpty() ? -1 : volume.first().livre));
    rz_espacolivre->adjustSize();
    // During a run the tree stays disabled even though the volume answered.
    diretorios_lista->setEnabled(!executando());
    // Once only: showing it again would take the directory chosen since back to the root.
    mostrar_volume(std::exchange(volume_pedido_, QString()));
}

void Tform_copiar::posicionar_espaco_livre() {
    // title_03 starts at x 24, so a title 60 pixels wide ends at 84 and the value goes at 90, 6
    // pixels after it.
    rz_espacolivre->move(title_03->width() + 30, rz_espacolivre->y());
    rz_espacolivre->adjustSize();
}

void Tform_copiar::escolher_volume(const QString& raiz) {
    int indice = drive_lista->findData(raiz);
    if (indice < 0) {
        // A volume mounted after the window was made.
        drive_lista->addItem(QFileIconProvider().icon(QFileIconProvider::Drive),
                             QDir::toNativeSeparators(raiz), raiz);
        indice = drive_lista->count() - 1;
    }
    // setCurrentIndex on the current index emits no change signal, so the handler is called
    // directly to refresh the volume.
    if (drive_lista->currentIndex() == indice) {
        drive_listaChange();
    } else {
        drive_lista->setCurrentIndex(indice);
    }
}

void Tform_copiar::escolher_diretorio(const QString& caminho) {
    // A path outside the shown volume maps to an invalid index, which clears the current folder.
    const QModelIndex indice = filtro_->mapFromSource(modelo_diretorios->index(caminho));
    diretorios_lista->setCurrentIndex(indice);
    diretorios_lista->scrollTo(indice);
}

QString Tform_copiar::volume_escolhido() const {
    // An index of -1 means nothing is chosen; otherwise the data of the item is its root.
    if (drive_lista->currentIndex() < 0) return QString();
    return drive_lista->currentData().toString();
}

// The directory list follows the chosen volume: it shows that volume alone, from its root.
void Tform_copiar::mostrar_volume(const QString& raiz) {
    // Called only after the volume has answered, because setting the root makes the folder model
    // read it.
    modelo_diretorios->setRootPath(raiz);
    filtro_->definir_raiz(raiz);
    const QModelIndex indice_raiz = modelo_diretorios->index(raiz);
    // The view's root is the parent of the volume's root, so the root itself is the single top
    // row: its siblings pass neither test of filtro_volume.
    diretorios_lista->setRootIndex(filtro_->mapFromSource(indice_raiz.parent()));
    escolher_diretorio(raiz);
    // Opens the root so its first level of folders shows at once.
    diretorios_lista->expand(filtro_->mapFromSource(indice_raiz));
}
