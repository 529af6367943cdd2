#pragma once
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasForma.h"
#include "common/output/DrukasFormas.h"
#include "tests/testlib/Golden.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <set>

// A report form that only records what a hub hands it and how often it was previewed. The hub owns it;
// it leaves the list of recording forms by name when the hub frees it.
class IerakstosaForma : public TDrukasForma, public TAtskaitesForma {
public:
    IerakstosaForma(db::Connection& c, const QString& vards) : TDrukasForma(c, vards, vards) {
        dzivas().insert(this);
    }
    ~IerakstosaForma() override {
        dzivas().erase(this);
        for (auto i = pecVarda().begin(); i != pecVarda().end();)
            i = i->second == this ? pecVarda().erase(i) : std::next(i);
    }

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
    // The recording form made last under each name, while it lives.
    static std::map<QString, IerakstosaForma*>& pecVarda() {
        static std::map<QString, IerakstosaForma*> f;
        return f;
    }
    // Called with each recording form as it is made.
    static std::function<void(const QString&, IerakstosaForma&)>& jaunaForma() {
        static std::function<void(const QString&, IerakstosaForma&)> f;
        return f;
    }

    // Every report form name the sources of a folder ask for.
    static QStringList FormuVardi(const QString& mape) {
        QStringList v;
        const QRegularExpression prasits(QStringLiteral(R"re(\bDrukasFormasVards\("(\w+)"\))re"));
        QDirIterator i(testlib::sourceDir() + QLatin1Char('/') + mape, {QStringLiteral("*.cpp")},
                       QDir::Files);
        while (i.hasNext()) {
            QFile f(i.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            for (auto m = prasits.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
                const QString n = m.next().captured(1);
                if (!v.contains(n)) v << n;
            }
        }
        return v;
    }
    // Makes every name a recording form's (the program's registry, so the hub's openers find them).
    static void Registret(const QStringList& vardi) {
        pecVarda().clear();
        jaunaForma() = nullptr;
        for (const QString& vards : vardi)
            ProgrammasDrukasFormas().registret(vards,
                                               [vards](db::Connection& c) -> std::unique_ptr<TDrukasForma> {
                                                   auto f = std::make_unique<IerakstosaForma>(c, vards);
                                                   pecVarda()[vards] = f.get();
                                                   if (jaunaForma()) jaunaForma()(vards, *f);
                                                   return f;
                                               });
    }
};
