// The program's own icons: every drawing is compiled in and drawn at the sizes the windows use,
// and the desktop's theme still wins where it has the icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <memory>

#include "widgets/estilo_programa.h"
#include "widgets/ui_icones.h"

namespace {

QList<desenho_icone> todos_os_desenhos() {
    QList<desenho_icone> desenhos;
    for (int d = 0; d <= static_cast<int>(ultimo_desenho); ++d)
        desenhos << static_cast<desenho_icone>(d);
    return desenhos;
}

// The share of the pixmap's pixels that are not fully transparent.
double cobertura(const QPixmap& imagem) {
    const QImage pixels = imagem.toImage().convertToFormat(QImage::Format_ARGB32);
    int pintados = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) pintados += qAlpha(pixels.pixel(x, y)) > 0;
    return double(pintados) / (pixels.width() * pixels.height());
}

void esperar_desenhado(const QIcon& icone, const QString& nome) {
    SCOPED_TRACE(nome.toStdString());
    ASSERT_FALSE(icone.isNull());
    for (int lado : {16, 24}) {
        const QPixmap imagem = icone.pixmap(QSize(lado, lado));
        EXPECT_EQ(imagem.size(), QSize(lado, lado)) << lado;
        // A drawing that covers almost nothing is a file the renderer could not read.
        EXPECT_GT(cobertura(imagem), 0.05) << lado;
    }
}

TEST(icones, cada_desenho_e_desenhado_a_16_e_24_pixels) {
    for (desenho_icone d : todos_os_desenhos())
        esperar_desenhado(icone_proprio(d), arquivo_icone(d));
    // The list window's combo boxes name theirs by the old image list's numbers.
    for (int imagem = 23; imagem <= 27; ++imagem)
        esperar_desenhado(imagem_lista_principal(imagem), QString::number(imagem));
    EXPECT_TRUE(imagem_lista_principal(22).isNull());
}

TEST(icones, o_recurso_guarda_exatamente_os_desenhos) {
    QSet<QString> esperados;
    for (desenho_icone d : todos_os_desenhos()) esperados << arquivo_icone(d);
    QSet<QString> compilados;
    const QDir pasta(QStringLiteral(":/icones"));
    for (const QString& nome : pasta.entryList(QDir::Files)) compilados << pasta.filePath(nome);
    EXPECT_EQ(compilados, esperados);
}

// A theme of one icon, made current for the lifetime of the object.
class tema_de_teste {
  public:
    explicit tema_de_teste(const QString& icone)
        : nome_antes_(QIcon::themeName()), caminhos_antes_(QIcon::themeSearchPaths()) {
        QDir raiz(dir_.path());
        raiz.mkpath(QStringLiteral("teste/16x16/actions"));
        QFile indice(raiz.filePath(QStringLiteral("teste/index.theme")));
        indice.open(QIODevice::WriteOnly);
        indice.write(
            "[Icon Theme]\nName=teste\nDirectories=16x16/actions\n\n"
            "[16x16/actions]\nSize=16\nType=Fixed\n");
        indice.close();
        QPixmap imagem(16, 16);
        imagem.fill(Qt::red);
        imagem.save(raiz.filePath(QStringLiteral("teste/16x16/actions/%1.png").arg(icone)));
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName(QStringLiteral("teste"));
    }
    ~tema_de_teste() {
        QIcon::setThemeSearchPaths(caminhos_antes_);
        QIcon::setThemeName(nome_antes_);
    }

  private:
    QTemporaryDir dir_;
    QString nome_antes_;
    QStringList caminhos_antes_;
};

TEST(icones, o_tema_vence_onde_tem_o_icone) {
    tema_de_teste tema(QStringLiteral("document-new"));
    const QIcon do_tema = icone_acao(QStringLiteral("document-new"), desenho_icone::novo);
    EXPECT_EQ(do_tema.name(), QStringLiteral("document-new"));
    EXPECT_EQ(do_tema.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));

    const QIcon proprio = icone_acao(QStringLiteral("edit-undo"), desenho_icone::desfazer);
    EXPECT_TRUE(proprio.name().isEmpty());
    EXPECT_GT(cobertura(proprio.pixmap(16)), 0.05);
}

// The overflow buttons' pictures are found late, but they are still the style's own.
TEST(icones, estilo_do_programa_da_as_figuras_do_estilo_de_base) {
    const std::unique_ptr<QStyle> estilo(novo_estilo_programa());
    for (const QStyle::StandardPixmap figura :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DirIcon}) {
        const QImage esperada = QApplication::style()->standardIcon(figura).pixmap(16).toImage();
        ASSERT_FALSE(esperada.isNull()) << figura;
        EXPECT_EQ(estilo->standardIcon(figura).pixmap(16).toImage(), esperada) << figura;
    }
}

}  // namespace
