#pragma once
#include "tests/reports/AtskaisuFixture.h"
#include "tests/reports/IerakstosaForma.h"

#include "common/output/Excelexport.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/waybills/AtskPavadzimesForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QRadioButton>

// The waybill reports hub on the report database with a private registry file and report folder;
// `ierakstit` makes every report form the hub asks for a recording one.
class PavadzimjuHubaTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        testlib::useTestFont();
    }
    void TearDown() override {
        delete AtskPavadzimes;
        IerakstosaForma::pecVarda().clear();
        IerakstosaForma::jaunaForma() = nullptr;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        AtskaisuTests::TearDown();
    }
    static void ierakstit() {
        IerakstosaForma::Registret(IerakstosaForma::FormuVardi(QStringLiteral("reports/waybills")));
    }
    static IerakstosaForma* forma(const QString& vards) {
        auto i = IerakstosaForma::pecVarda().find(vards);
        return i == IerakstosaForma::pecVarda().end() ? nullptr : i->second;
    }
    // The hub shown with the period of March 2024.
    TAtskPavadzimes* Hubs() {
        TAtskPavadzimes* h = GetAtskPavadzimes(nullptr, &testlib::PieslegtaSesija);
        testlib::showAndSettle(h);
        h->DatumsNo->setDate(marts1);
        h->DatumsLidz->setDate(marts31);
        return h;
    }
    // A radio item chosen with a click on the button itself.
    static void izvelet(ui::RadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }

    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
};
