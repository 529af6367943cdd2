#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "common/data/Accessors.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <map>
#include <memory>

// A report form that only records what the hub hands it and how often it was previewed.
class IerakstosaForma : public QWidget, public TAtskaitesForma {
public:
    std::map<QString, QString> nosacijumi; // by member: the condition's readable text
    std::map<QString, QString> teksti;
    std::map<QString, QVariant> opcijas;
    QDate no, lidz;
    int kartosana = -1;
    QString virsraksts;
    int skatits = 0;
    std::function<void()> skatot;

    void UzstaditNosacijumu(const QString& l, const db::Condition& c) override { nosacijumi[l] = c.text(); }
    void UzstaditAtlasesTekstu(const QString& e, const QString& t) override { teksti[e] = t; }
    void UzstaditPeriodu(const QDate& n, const QDate& l) override { no = n, lidz = l; }
    void UzstaditKartosanu(int k) override { kartosana = k; }
    void UzstaditOpciju(const QString& n, const QVariant& v) override { opcijas[n] = v; }
    void UzstaditVirsrakstu(const QString& v) override { virsraksts = v; }
    void Skatit(QWidget*) override {
        ++skatits;
        if (skatot) skatot();
    }
};

// The hub on the report database with recording forms behind every opener and a private registry file.
class AtskZovadeTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        formas().clear();
        SetWindowOpener([](Window w, QWidget*) -> QWidget* {
            auto& f = formas()[w];
            if (!f) f = std::make_unique<IerakstosaForma>();
            return f.get();
        });
        PrBeziepCenasAtvertajs() = [this](QWidget*) -> TAtskaitesForma* {
            if (!beziep) beziep = std::make_unique<IerakstosaForma>();
            return beziep.get();
        };
    }
    void TearDown() override {
        delete AtskZovade;
        SetWindowOpener(nullptr);
        PrBeziepCenasAtvertajs() = nullptr;
        formas().clear();
        AtskaisuTests::TearDown();
    }
    static std::map<Window, std::unique_ptr<IerakstosaForma>>& formas() {
        static std::map<Window, std::unique_ptr<IerakstosaForma>> f;
        return f;
    }
    IerakstosaForma* forma(Window w) {
        auto i = formas().find(w);
        return i == formas().end() ? nullptr : i->second.get();
    }
    // The hub shown with the period of March 2024 (date pickers are set directly).
    TAtskZovade* Hubs() {
        TAtskZovade* h = GetAtskZovade(nullptr);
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
