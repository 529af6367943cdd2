// A shop window's settings row is written under the shop's own right (PrestaShop, which has none, under
// the system settings'): refused for a viewer and for a user lacking the edit letter, with nothing written;
// the settings' fields take no input from them, also after the window is activated again.
#include "exchange/etop/WWWE_TopForm.h"
#include "exchange/facepalm/WWWFacepalmForm.h"
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window with its settings' save at hand, as its job buttons and its close call it.
template <class T> class IestatijumuLogs : public T {
public:
    using T::T;
    using TSavienotajaLogs::rakstitIestatijumus;
};

struct VeikalaLogs {
    const char* nosaukums;
    RakstitajaVeids veids;
    const char* skatitajs; // the rights text of a viewer of the window's own right
    const char* lauks;     // a settings field, written to N_ISI2
    std::function<std::unique_ptr<TSavienotajaLogs>(const SesijasVide&)> atvert;
    // the field set to the text and the row saved; the save's refusal or failure, empty when written
    std::function<QString(const SesijasVide&, const QString&)> saglabat;
};

template <class T>
VeikalaLogs veikals(const char* nosaukums, RakstitajaVeids veids, const char* skatitajs, const char* lauks) {
    return {nosaukums,
            veids,
            skatitajs,
            lauks,
            [](const SesijasVide& v) { return std::make_unique<T>(nullptr, v); },
            [lauks](const SesijasVide& v, const QString& teksts) {
                IestatijumuLogs<T> w(nullptr, v);
                auto* e = w.template findChild<QLineEdit*>(QLatin1String(lauks));
                if (!e) return QStringLiteral("no field ") + QLatin1String(lauks);
                e->setText(teksts);
                return w.rakstitIestatijumus();
            }};
}

std::vector<VeikalaLogs> veikali() {
    using V = RakstitajaVeids;
    return {veikals<TWWWWooCommerce>("WooCommerce", V::WooCommerce, "!V_TFFF", "edWebAdrese"),
            veikals<TWWWShopify>("Shopify", V::Shopify, "!Y_TFFF", "edWebAdrese"),
            veikals<TWWWE_Top>("E-Top", V::ETop, "54_TFFF", "edFTPVieta"),
            veikals<TWWWFacepalm>("Facepalm", V::Facepalm, "!X_TFFF", "edFTPVieta"),
            veikals<TWWWPrestaShop>("PrestaShop", V::SistemasIestatisana, "30_TFFF", "edFTPVieta")};
}

class SavienotajaIestatijumuTiesibas : public ::testing::Test {
protected:
    void SetUp() override { reg::setFile(tmp.file(QStringLiteral("reg.ini"))); }
    SesijasVide vide(const Lietotajs& l) {
        SesijasVide v;
        v.c = &db.conn();
        v.lietotajs = l;
        v.izvadesMape = tmp.path() + QLatin1Char('/');
        return v;
    }
    testlib::TempDir tmp;
    testlib::ZovadeDb db;
    ui::ScriptedMessages zinas;
};

} // namespace

TEST_F(SavienotajaIestatijumuTiesibas, TheSettingsSaveAsksTheShopsOwnRight) {
    std::vector<testlib::RakstisanasGadijums> gadijumi;
    int n = 0;
    for (const VeikalaLogs& w : veikali())
        gadijumi.push_back({w.nosaukums, w.veids, Darbiba::Labot, [this, w, &n](const Lietotajs& l) {
                                const QString kluda =
                                    w.saglabat(vide(l), QStringLiteral("https://veikals%1.example").arg(++n));
                                if (!kluda.isEmpty()) throw TiesibuAtteikums(kluda);
                            }});
    testlib::atteiktasRakstisanas(db.conn(), testlib::administrators(), gadijumi);
    // ADMIN's address is kept
    for (const VeikalaLogs& w : veikali()) {
        SCOPED_TRACE(w.nosaukums);
        const QString adrese = QStringLiteral("https://%1.example").arg(QLatin1String(w.nosaukums));
        EXPECT_EQ(w.saglabat(vide(testlib::administrators()), adrese), QString());
        std::unique_ptr<TSavienotajaLogs> atkal = w.atvert(vide(testlib::administrators()));
        EXPECT_EQ(atkal->findChild<QLineEdit*>(QLatin1String(w.lauks))->text(), adrese);
    }
}

TEST_F(SavienotajaIestatijumuTiesibas, TheSettingsFieldsTakeNoInputFromWhomTheSaveRefuses) {
    for (const VeikalaLogs& logs : veikali()) {
        SCOPED_TRACE(logs.nosaukums);
        testlib::katramLietotajam(db.conn(), tmp.path(), logs.skatitajs, [&](const SesijasVide& v, bool var) {
            std::unique_ptr<TSavienotajaLogs> w = logs.atvert(v);
            testlib::showAndSettle(w.get());
            for (int reize = 0; reize < 2; ++reize) {
                EXPECT_EQ(w->findChild<QLineEdit*>(QLatin1String(logs.lauks))->isEnabled(), var)
                    << "activation " << reize;
                if (w->cmbNodalaIn) EXPECT_EQ(w->cmbNodalaIn->isEnabled(), var) << "activation " << reize;
                w->activated();
            }
            w->close();
        });
    }
}
