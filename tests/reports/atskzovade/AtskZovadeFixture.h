#pragma once
#include "tests/reports/AtskaisuFixture.h"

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

// A report form that only records what the hub hands it and how often it was previewed. The hub owns
// it; it leaves the fixture's list when the hub frees it.
class IerakstosaForma : public TDrukasForma, public TAtskaitesForma {
public:
    IerakstosaForma(db::Connection& c, const QString& vards) : TDrukasForma(c, vards, vards) {
        dzivas().insert(this);
    }
    ~IerakstosaForma() override;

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
    void QuickRep1BeforePrint() override {}

    // The recording forms alive now.
    static std::set<const IerakstosaForma*>& dzivas() {
        static std::set<const IerakstosaForma*> d;
        return d;
    }
};

// The hub on the report database with a recording form made for every report form name it asks for,
// and a private registry file.
class AtskZovadeTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        formas().clear();
        jaunaForma() = nullptr;
        for (const QString& vards : HubaFormuVardi())
            ProgrammasDrukasFormas().registret(vards,
                                               [vards](db::Connection& c) -> std::unique_ptr<TDrukasForma> {
                                                   auto f = std::make_unique<IerakstosaForma>(c, vards);
                                                   formas()[vards] = f.get();
                                                   if (jaunaForma()) jaunaForma()(vards, *f);
                                                   return f;
                                               });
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
    static std::map<QString, IerakstosaForma*>& formas() {
        static std::map<QString, IerakstosaForma*> f;
        return f;
    }

protected:
    // Called with each recording form as the hub makes it.
    static std::function<void(const QString&, IerakstosaForma&)>& jaunaForma() {
        static std::function<void(const QString&, IerakstosaForma&)> f;
        return f;
    }
    IerakstosaForma* forma(const QString& vards) {
        auto i = formas().find(vards);
        return i == formas().end() ? nullptr : i->second;
    }
    // Every report form name the hub's sources ask for.
    static QStringList HubaFormuVardi() {
        static const QStringList vardi = [] {
            QStringList v;
            const QRegularExpression prasits(QStringLiteral(R"re(\bDrukasFormasVards\("(\w+)"\))re"));
            QDirIterator i(testlib::sourceDir() + QStringLiteral("/reports/atskzovade"),
                           {QStringLiteral("*.cpp")}, QDir::Files);
            while (i.hasNext()) {
                QFile f(i.next());
                if (!f.open(QIODevice::ReadOnly)) continue;
                for (auto m = prasits.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
                    const QString n = m.next().captured(1);
                    if (!v.contains(n)) v << n;
                }
            }
            return v;
        }();
        return vardi;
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

inline IerakstosaForma::~IerakstosaForma() {
    dzivas().erase(this);
    for (auto i = AtskZovadeTests::formas().begin(); i != AtskZovadeTests::formas().end();)
        i = i->second == this ? AtskZovadeTests::formas().erase(i) : std::next(i);
}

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
