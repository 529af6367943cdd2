#pragma once
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/ShopifyServeris.h"
#include "tests/testlib/WindowDriver.h"
#include <QDateTime>

// The clerk's walks of the Shopify window on the demonstration firm against a local stand-in of the
// shop: the installation's key in the test's folder, the window opened from its menu entry on the
// stand-in at the walk's moment, and its settings typed as the clerk does, the orders into "Shopify
// noliktava" (a department each walk makes).
class ShopifyLogaCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    TWWWShopify* Atvert() {
        TWWWShopify* w = KlerkaDiena::Atvert<TWWWShopify>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar Shopify WWW veikalu")});
        if (w) {
            w->pulkstenis = [this] { return laiks; };
            w->caFails = srv.sertifikats();
        }
        return w;
    }
    // The window with its settings typed as the clerk does.
    TWWWShopify* Gatavs() {
        TWWWShopify* w = Atvert();
        if (!w) return nullptr;
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edWebAdrese"), srv.adrese());
        l.type(QStringLiteral("edAPIKEY"), QStringLiteral("shpka_1"));
        l.type(QStringLiteral("edAPIParole"), QStringLiteral("shppa_Sl3pena"));
        l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Shopify noliktava"));
        return w;
    }

    testlib::ShopifyServeris srv;
    const QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};
