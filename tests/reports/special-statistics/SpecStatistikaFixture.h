#pragma once
#include "tests/reports/AtskaisuFixture.h"
#include "tests/reports/IerakstosaForma.h"

#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QRadioButton>

// The special statistics hub on the report database with a private registry file; `ierakstit` makes
// every report form the hub asks for a recording one.
class SpecStatistikaTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
    }
    void TearDown() override {
        delete AtskSpecStatistika;
        IerakstosaForma::pecVarda().clear();
        IerakstosaForma::jaunaForma() = nullptr;
        AtskaisuTests::TearDown();
    }
    static void ierakstit() {
        IerakstosaForma::Registret(IerakstosaForma::FormuVardi(QStringLiteral("reports/special-statistics")));
    }
    static IerakstosaForma* forma(const QString& vards) {
        auto i = IerakstosaForma::pecVarda().find(vards);
        return i == IerakstosaForma::pecVarda().end() ? nullptr : i->second;
    }
    // The hub shown with the period of March 2024.
    TAtskSpecStatistika* Hubs() {
        TAtskSpecStatistika* h = GetAtskSpecStatistika(nullptr, &testlib::PieslegtaSesija);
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
