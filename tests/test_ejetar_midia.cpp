// Safely removing a medium through the desktop's disk service, against a fake UDisks2 on a
// private bus: the machine's own bus and devices are never reached.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/ejetar_midia.h"
#include "support/aplicacao_teste.h"
#include "support/esperar_condicao.h"

using namespace korvan;

namespace {

// The fake disk service is a Python script, so these tests need the interpreter at this fixed path
// and the dbusmock package named in the start-up check.
const QString python = QStringLiteral("/usr/bin/python3");
// The fake service is started with this device path. The unknown-device test passes a different
// path to get the desconhecida outcome.
const QString dispositivo = QStringLiteral("/dev/korvan-teste1");

// A bus of the test's own, which the program takes for the system bus.
class barramento_privado {
  public:
    // With --print-address=1 the daemon writes its bus address as the first line of standard
    // output. The constructor waits up to ten seconds for that line. If it never comes, endereco_
    // stays empty, the system-bus variable is left alone, and pronto() reports the failure to
    // every test.
    barramento_privado() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(10000))
            endereco_ = QString::fromLatin1(daemon_.readLine().trimmed());
        // DBUS_SYSTEM_BUS_ADDRESS is what makes QDBusConnection::systemBus() in this process reach
        // the private daemon. It must be set before the first systemBus() call, which is why
        // SetUpTestSuite builds this object before any test runs.
        if (!endereco_.isEmpty()) qputenv("DBUS_SYSTEM_BUS_ADDRESS", endereco_.toLatin1());
    }
    // Waiting after kill reaps the daemon process before the object and its QProcess go away.
    ~barramento_privado() {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    bool pronto() const { return !endereco_.isEmpty(); }

  private:
    QProcess daemon_;
    QString endereco_;
};

class ejecao : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        aplicacao_de_teste("test_ejetar_midia");
        // One bus serves the whole suite. Each test starts and stops its own fake service on it.
        barramento = new barramento_privado;
    }
    static void TearDownTestSuite() {
        delete barramento;
        barramento = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(barramento->pronto()) << "dbus-daemon did not start";
        ASSERT_TRUE(QDBusConnection::systemBus().isConnected());
    }
    // The test waits until the service's name has left the bus, so the next test's start check
    // cannot see the old registration. sem_servico_de_discos relies on no name being registered at
    // all.
    void TearDown() override {
        servico_.kill();
        servico_.waitForFinished();
        esperar_condicao([] { return !registrado(); });
    }

    static bool registrado() {
        return QDBusConnection::systemBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.UDisks2"));
    }

    // ForwardedChannels sends the script's output and errors to the test log. The script receives
    // the device, the mode (aceita or recusa) and a file where it logs each method called;
    // chamadas() reads that file back.
    void iniciar_servico(const QString& modo) {
        servico_.setProcessChannelMode(QProcess::ForwardedChannels);
        servico_.start(python, {QStringLiteral(KORVAN_SOURCE_DIR "/tests/support/udisks_falso.py"),
                                dispositivo, modo, dir_.filePath("chamadas")});
        ASSERT_TRUE(esperar_condicao([] { return registrado(); }))
            << "the fake disk service did not start (python3-dbusmock)";
    }

    // Returns an empty list when the log file was never written.
    QStringList chamadas() const {
        QFile log(dir_.filePath("chamadas"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    static barramento_privado* barramento;
    QTemporaryDir dir_;
    QProcess servico_;
};

barramento_privado* ejecao::barramento = nullptr;

TEST_F(ejecao, servico_desmonta_e_desliga) {
    iniciar_servico("aceita");
    const resultado_ejecao r = ejetar_dispositivo(dispositivo);
    EXPECT_EQ(r.situacao, situacao_ejecao::ejetada) << r.erro.toStdString();
    EXPECT_TRUE(r.desligada);
    // A full eject asks in this order: resolve the path to the service's object, unmount, then
    // power off.
    EXPECT_EQ(chamadas(), QStringList({"ResolveDevice", "Unmount", "PowerOff"}));
}

TEST_F(ejecao, recusa_do_servico_deixa_a_midia_montada_e_diz_por_que) {
    iniciar_servico("recusa");
    const resultado_ejecao r = ejetar_dispositivo(dispositivo);
    EXPECT_EQ(r.situacao, situacao_ejecao::recusada);
    EXPECT_TRUE(r.erro.contains("target is busy")) << r.erro.toStdString();
    EXPECT_FALSE(r.desligada);
    EXPECT_EQ(chamadas(), QStringList({"ResolveDevice", "Unmount"}))
        << "no power-off after a refusal";
}

TEST_F(ejecao, dispositivo_que_o_servico_nao_conhece) {
    iniciar_servico("aceita");
    const resultado_ejecao r = ejetar_dispositivo(QStringLiteral("/dev/korvan-outro"));
    EXPECT_EQ(r.situacao, situacao_ejecao::desconhecida);
    EXPECT_EQ(chamadas(), QStringList({"ResolveDevice"}));
}

TEST_F(ejecao, sem_servico_de_discos) {
    const resultado_ejecao r = ejetar_dispositivo(dispositivo);
    EXPECT_EQ(r.situacao, situacao_ejecao::sem_servico);
    EXPECT_FALSE(r.erro.isEmpty());
}

// A folder of the computer's own disk or a FUSE medium is never handed to the service as a
// device it would unmount.
TEST_F(ejecao, pasta_sem_dispositivo_de_bloco) {
    iniciar_servico("aceita");
    QTemporaryDir pasta;
    // ejetar_midia takes a mount folder, not a device path. A temporary folder on the local disk
    // has no block device, so nothing may reach Unmount.
    const resultado_ejecao r = ejetar_midia(pasta.path());
    EXPECT_EQ(r.situacao, situacao_ejecao::desconhecida) << r.erro.toStdString();
    EXPECT_FALSE(chamadas().contains("Unmount"));
}

}  // namespace
