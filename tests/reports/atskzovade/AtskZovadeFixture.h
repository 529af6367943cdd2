#pragma once
#include "tests/reports/AtskaisuFixture.h"
#include "tests/reports/IerakstosaForma.h"

#include "common/data/Accessors.h"
#include "common/output/DrukasFormas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QDirIterator>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>

// The hub on the report database with a recording form made for every report form name it asks for,
// and a private registry file.
class AtskZovadeTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        IerakstosaForma::Registret(HubaFormuVardi());
        PrBeziepCenasAtvertajs() = [this](QWidget*) -> TAtskaitesForma* {
            if (!beziep)
                beziep = std::make_unique<IerakstosaForma>(z.conn(), QStringLiteral("PrBeziepCenas"));
            return beziep.get();
        };
    }
    void TearDown() override {
        delete AtskZovade;
        PrBeziepCenasAtvertajs() = nullptr;
        beziep.reset();
        formas().clear();
        jaunaForma() = nullptr;
        AtskaisuTests::TearDown();
    }

public:
    // The recording form the hub keeps under each name.
    static std::map<QString, IerakstosaForma*>& formas() { return IerakstosaForma::pecVarda(); }

protected:
    // Called with each recording form as the hub makes it.
    static std::function<void(const QString&, IerakstosaForma&)>& jaunaForma() {
        return IerakstosaForma::jaunaForma();
    }
    IerakstosaForma* forma(const QString& vards) {
        auto i = formas().find(vards);
        return i == formas().end() ? nullptr : i->second;
    }
    // Every report form name the hub's sources ask for.
    static QStringList HubaFormuVardi() {
        static const QStringList vardi = IerakstosaForma::FormuVardi(QStringLiteral("reports/atskzovade"));
        return vardi;
    }
    // The hub shown with the period of March 2024 (date pickers are set directly).
    TAtskZovade* Hubs() {
        TAtskZovade* h = GetAtskZovade(nullptr, &testlib::PieslegtaSesija);
        testlib::showAndSettle(h);
        h->DatumsNo->setDate(marts1);
        h->DatumsLidz->setDate(marts31);
        return h;
    }
    // A radio item chosen with a click on the button itself (the kit's press misses wide radio buttons).
    static void izvelet(ui::RadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }

    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    std::unique_ptr<IerakstosaForma> beziep;
};

// A text file the hub wrote: code page 1257 with CR LF after every line, given back with "\n" line ends.
inline QString HubaFailaTeksts(const QString& cels) {
    QFile f(cels);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cels.toStdString();
    const QByteArray b = f.readAll();
    EXPECT_EQ(b.count('\n'), b.count("\r\n")) << "a line without CR LF";
    EXPECT_EQ(core::toCp1257(core::fromCp1257(b)), b);
    QString t = core::fromCp1257(b);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Every sheet of a workbook as read back cell by cell: its name, its column titles and its rows.
inline QString HubaDarbgramata(const QString& cels) {
    QVector<office::SheetTable> lapas;
    QString kluda;
    EXPECT_TRUE(office::SheetReader::read(cels, lapas, &kluda)) << kluda.toStdString();
    QString t;
    for (const office::SheetTable& l : lapas) {
        t += QStringLiteral("== ") + l.name + QLatin1Char('\n') + l.fieldNames.join(QLatin1Char(';')) +
             QLatin1Char('\n');
        for (const auto& r : l.rows) {
            QStringList c;
            for (const QVariant& v : r)
                c << (v.typeId() == QMetaType::Double ? core::shortestText(v.toDouble()) : v.toString());
            t += c.join(QLatin1Char(';')) + QLatin1Char('\n');
        }
    }
    return t;
}
