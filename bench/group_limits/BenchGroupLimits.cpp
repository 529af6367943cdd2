// The goods-group limit reports and the sales and illiquid goods reports by department on the
// report data set, with its goods spread over 500 groups under 25 parents (each with a limit in
// every department): the limits report from the optimised act of 31.12.2022 and per goods item, the
// limits by department, sales and balances over ten departments and illiquid goods, for 2023. Each
// form is prepared whole beside a bare that works its printed lines out by hand from the documents'
// lines (the limits text read by its own split, the stock at the date from the stock ledger's rows,
// the latest prices kept in the program), the two sides' lines checked equal in every figure before
// timing, then three rounds of each in turn, medians compared.
// bench_group_limits [database [name part]]: a copy of the report data set of its own
// (ZOVADE_REPORTDATA_SCALE), built when missing, since it regroups the goods.
#include "../reportdata/ReportData.h"
#include "common/data/MainFormDati.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"
#include "sesija/Vaicajumi.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>

namespace {

using namespace atskaisuDati;

constexpr const char* bench = "group_limits";
constexpr int grupas500 = 500, vecaki = 25, pirmaGrupa500 = 5000, reizes = 3;

// The groups and their limits once per data set; current stock when it was never built.
void sagatavot(db::Connection& c, TMainFormDati& sesija) {
    if (db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE ISN >= %1").arg(pirmaGrupa500)) == 0) {
        QString limiti;
        for (int n = 0; n < nodalas; ++n)
            limiti += QStringLiteral("%1,%2|").arg(pirmaNodala + n).arg(500 + n * 10);
        izpildit(
            c, QStringLiteral("UPDATE OR INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD) VALUES (1, 'Visas', '0') "
                              "MATCHING (ISN)"));
        izpildit(c, QStringLiteral(
                        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS) VALUES (%2 + "
                        ":I, IIF(:I < %3, 0, %2 + MOD(:I, %3)), 'Grupa ' || :I, 'L' || (%2 + :I), "
                        "'%4'); I = I + 1; END END")
                        .arg(grupas500)
                        .arg(pirmaGrupa500)
                        .arg(vecaki)
                        .arg(limiti));
        izpildit(c, QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 + MOD(ISN, %2)")
                        .arg(pirmaGrupa500)
                        .arg(grupas500));
    }
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")) == 0) {
        db::SaveScope atlikumi(c);
        PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
        atlikumi.commit();
    }
}

QDateTime dienas(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// A printed line being made: the values of the compared elements by name, the others left empty.
class Rinda {
public:
    explicit Rinda(const QStringList& elementi) : m_elementi(elementi), m_v(elementi.size(), QString()) {}
    Rinda& operator()(const QString& elements, const QVariant& v) {
        const qsizetype k = m_elementi.indexOf(elements);
        if (k < 0) throw std::runtime_error("no compared element " + elements.toStdString());
        m_v[k] = v;
        return *this;
    }
    QString teksts(const QStringList& maskas) const { return drukasRinda(maskas, m_v); }

private:
    const QStringList& m_elementi;
    QVariantList m_v;
};

// The bare's own reading of a limits text: entries "department,amount|", the amount of the entry whose
// department key is exactly `nodala`, 0 without one (the piece after the last "|" is no entry).
double limits(const QString& teksts, int nodala) {
    QStringList ieraksti = teksts.split(QLatin1Char('|'));
    ieraksti.removeLast();
    const QString atslega = QString::number(nodala);
    for (const QString& i : ieraksti) {
        const qsizetype k = i.indexOf(QLatin1Char(','));
        if (k > 0 && i.left(k) == atslega) {
            bool ok = false;
            const double v = i.mid(k + 1).trimmed().toDouble(&ok);
            return ok ? v : 0;
        }
    }
    return 0;
}

// The stock turnover in days as a line prints it: days × stock / sales, empty without sales.
QString apgrozamiba(int periods, double atlikums, double realizets, const char16_t* maska) {
    return realizets > 0 ? core::formatFloat(maska, periods * atlikums / realizets) : QString();
}

struct Grupa {
    int vecaks = 0;
    QString nosaukums, kods, limiti;
};

// Every goods group by key; a group's parent is the root group 1 when it has none.
QHash<int, Grupa> grupuSaraksts(db::Connection& c, db::Transaction& tr) {
    QHash<int, Grupa> g;
    for (const auto& r : lasitRindas(
             c, QStringLiteral("SELECT ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS FROM N_PRGRUP"), {}, &tr))
        g.insert(r[0].toInt(), {r[1].isNull() || r[1].toInt() == 0 ? 1 : r[1].toInt(), r[2].toString(),
                                r[3].toString(), r[4].toString()});
    return g;
}

using NodalaPrece = QPair<int, int>; // goods item, department

// ---------------------------------------------------------------------------------------------------
// The goods-group limits report: each group's stock at the end of the period rebuilt from a count and
// the movements after it, beside its sales in the period.

// One table's lines as the bare reads them: the goods item's group, the goods item, the department,
// the document's day, the value of the lines; with the sign they give the stock, and whether they are
// a count, sales or a movement after the count.
struct Kustiba {
    enum Veids { Akts, Pardosana, Cita };
    const char* rindas;
    const char* galva;
    const char* saite;
    const char* nodala;
    const char* datums;
    const char* vertiba;
    const char* papildus;
    int zime;
    Veids veids;
};
const Kustiba kustibas[] = {
    {"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA", "", 1,
     Kustiba::Akts},
    {"O_PRECE", "O_PAVADZ", "ISPAVADZ", "ISNODALA", "DAT_SANEM",
     "L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) / 100)", "", 1, Kustiba::Cita},
    {"O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA", "", -1,
     Kustiba::Pardosana},
    {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "ISNODALA", "DATUMS",
     "L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100)", " AND H.FROM_WHAT = 1", -1, Kustiba::Cita},
    {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA",
     " AND H.FROM_WHAT = 2", 1, Kustiba::Cita},
    {"O_PARPRC", "O_PARPAV", "ISPARVPAV", "ISNODALAUZ", "DATUMS", "L.CENA * L.DAUDZUMS", "", 1,
     Kustiba::Cita},
    {"O_PARPRC", "O_PARPAV", "ISPARVPAV", "ISNODALANO", "DATUMS", "L.CENA * L.DAUDZUMS", "", -1,
     Kustiba::Cita}};

const QStringList limituElementi = [] {
    QStringList e{QStringLiteral("QRDBText1"), QStringLiteral("QRDBText2"), QStringLiteral("QRDBText9"),
                  QStringLiteral("QRDBText3"), QStringLiteral("QRDBText5")};
    for (const char* p : {"QRDBText4_", "QRDBText6_", "QRExpr"})
        for (int i = 1; i <= 5; ++i)
            e << QLatin1String(p) + QString::number(i);
    return e;
}();

// The five figures of a line (sales, turnover, stock, limit, stock above it) into `r`.
void skaitli(Rinda& r, const char* prefikss, double realizets, const QString& apgr, double atlikums,
             double limits) {
    const QString p = QString::fromLatin1(prefikss);
    r(p + u'1', realizets)(p + u'2', apgr)(p + u'3', atlikums)(p + u'4', limits)(p + u'5', atlikums - limits);
}

// The printed lines: `pecPrecem` counts each goods item in a department from its own latest count,
// else from the count of `baze` in every department.
QStringList limituBare(db::Connection& c, db::Transaction& tr, const QStringList& maskas, bool pecPrecem,
                       const QDate& baze, const QDate& no, const QDate& lidz, int skaits) {
    const QDateTime bazesDiena = dienas(baze), sakums = dienas(no), beigas = dienas(lidz),
                    pec = dienas(lidz.addDays(1));
    const QString saraksts = sarakstsNo(skaits);
    struct Summas {
        double atlikums = 0, realizets = 0;
    };
    QHash<int, Summas> grupai;
    // the latest count of a goods item in a department before the period and before its last day
    QHash<NodalaPrece, QDateTime> aktsNo, aktsLidz;
    for (const Kustiba& k : kustibas) {
        const QString d = QStringLiteral("H.") + QLatin1String(k.datums);
        // a count of the base day or of the last day; without a base, everything before the period ends
        const QString logs =
            pecPrecem ? QString()
                      : (k.veids == Kustiba::Akts ? QStringLiteral(" AND (%1 = :BAZE OR %1 >= :DATLIDZ)")
                                                  : QStringLiteral(" AND %1 > :BAZE"))
                            .arg(d);
        db::Params p{{QStringLiteral("DATPEC"), pec}};
        if (!pecPrecem) p.set(QStringLiteral("BAZE"), bazesDiena);
        if (!pecPrecem && k.veids == Kustiba::Akts) p.set(QStringLiteral("DATLIDZ"), beigas);
        const auto rindas = lasitRindas(
            c,
            QStringLiteral(
                "SELECT K.ISPRGRUPA, L.ISPRECE, H.%1, %2, SUM(%3) FROM %4 L JOIN %5 H ON H.ISN = L.%6 "
                "JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE %2 < :DATPEC%7 AND H.%1 IN (%8)%9 GROUP "
                "BY 1, 2, 3, 4")
                .arg(QLatin1String(k.nodala), d, QLatin1String(k.vertiba), QLatin1String(k.rindas),
                     QLatin1String(k.galva), QLatin1String(k.saite), logs, saraksts,
                     QLatin1String(k.papildus)),
            p, &tr);
        if (k.veids == Kustiba::Akts && pecPrecem)
            for (const auto& r : rindas) {
                const NodalaPrece a{r[1].toInt(), r[2].toInt()};
                const QDateTime datums = r[3].toDateTime();
                for (auto [robeza, karte] : {std::pair{sakums, &aktsNo}, std::pair{beigas, &aktsLidz}})
                    if (datums < robeza && (!karte->contains(a) || karte->value(a) < datums))
                        karte->insert(a, datums);
            }
        for (const auto& r : rindas) {
            const NodalaPrece a{r[1].toInt(), r[2].toInt()};
            const QDateTime datums = r[3].toDateTime();
            const double v = r[4].toDouble();
            // after the count the line follows; without one every earlier line counts
            const auto pecSkaitisanas = [&](const QHash<NodalaPrece, QDateTime>& akti) {
                if (!pecPrecem) return datums > bazesDiena;
                const auto i = akti.constFind(a);
                return i == akti.cend() || datums > *i;
            };
            bool ir = false;
            double atlikums = 0, realizets = 0;
            switch (k.veids) {
            case Kustiba::Akts:
                // the opening count adds, a count on the last day only makes the group appear
                if (pecPrecem ? aktsNo.contains(a) && datums == aktsNo.value(a) : datums == bazesDiena) {
                    ir = true;
                    atlikums = v;
                } else if (datums >= beigas)
                    ir = true;
                break;
            case Kustiba::Pardosana:
                if (datums >= sakums) {
                    ir = true;
                    atlikums = -v;
                    realizets = v;
                } else if (pecSkaitisanas(aktsNo)) {
                    ir = true;
                    atlikums = -v;
                }
                break;
            case Kustiba::Cita:
                if (pecSkaitisanas(aktsLidz)) {
                    ir = true;
                    atlikums = k.zime * v;
                }
                break;
            }
            if (!ir) continue;
            Summas& s = grupai[r[0].toInt()];
            s.atlikums += atlikums;
            s.realizets += realizets;
        }
    }

    const QHash<int, Grupa> grupas = grupuSaraksts(c, tr);
    const int periods = int(no.daysTo(lidz));
    const int limitaNodala = pirmaNodala; // the first chosen department by key
    QStringList out;
    QMap<int, Summas> vecakiem;
    Summas kopa;
    double limitiKopa = 0;
    for (auto i = grupai.cbegin(); i != grupai.cend(); ++i) {
        const auto g = grupas.constFind(i.key());
        if (g == grupas.cend() || !grupas.contains(g->vecaks)) continue;
        const double l = limits(g->limiti, limitaNodala);
        Rinda r(limituElementi);
        r(QStringLiteral("QRDBText3"), g->kods)(QStringLiteral("QRDBText5"), g->nosaukums);
        skaitli(r, "QRDBText4_", i->realizets, apgrozamiba(periods, i->atlikums, i->realizets, u"0"),
                i->atlikums, l);
        out << r.teksts(maskas);
        vecakiem[g->vecaks].atlikums += i->atlikums;
        vecakiem[g->vecaks].realizets += i->realizets;
        kopa.atlikums += i->atlikums;
        kopa.realizets += i->realizets;
        limitiKopa += l;
    }
    for (auto i = vecakiem.cbegin(); i != vecakiem.cend(); ++i) {
        const Grupa& v = grupas[i.key()];
        const double l = limits(v.limiti, limitaNodala);
        out << Rinda(limituElementi)(QStringLiteral("QRDBText1"), v.kods)(
                   QStringLiteral("QRDBText2"), v.nosaukums)(QStringLiteral("QRDBText9"), l)
                   .teksts(maskas);
        Rinda r(limituElementi);
        skaitli(r, "QRDBText6_", i->realizets, apgrozamiba(periods, i->atlikums, i->realizets, u"0"),
                i->atlikums, l);
        out << r.teksts(maskas);
    }
    if (!grupai.isEmpty()) {
        Rinda r(limituElementi);
        skaitli(r, "QRExpr", kopa.realizets, apgrozamiba(periods, kopa.atlikums, kopa.realizets, u"0.00"),
                kopa.atlikums, limitiKopa);
        out << r.teksts(maskas);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// The limits by department: each group's current stock in each department at the goods items' latest
// receiving prices, beside its sales there.

const QStringList nodaluLimituElementi = [] {
    QStringList e{QStringLiteral("QRDBText1"), QStringLiteral("QRDBText2"),  QStringLiteral("QRDBText3"),
                  QStringLiteral("QRDBText5"), QStringLiteral("QRDBText12"), QStringLiteral("QRDBText6"),
                  QStringLiteral("QRDBText7"), QStringLiteral("QRLabel11"),  QStringLiteral("QRLabel12"),
                  QStringLiteral("QRLabel13")};
    for (const char* p : {"QRDBText4_", "QRDBText11_", "QRExpr"})
        for (int i = 1; i <= 5; ++i)
            e << QLatin1String(p) + QString::number(i);
    return e;
}();

// The latest receiving price of each goods item per department and over all (department 0): the price
// of the line whose waybill is the newest, among those with a price.
QHash<NodalaPrece, double> sanemsanasCenas(db::Connection& c, db::Transaction& tr) {
    QHash<NodalaPrece, QPair<QDateTime, double>> jaunakas;
    for (const auto& r :
         lasitRindas(c,
                     QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, H.DAT_PAVADZ, L.CENA * (1 + "
                                    "COALESCE(L.ATLAIDE, 0) / 100) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                                    "L.ISPAVADZ WHERE L.CENA > 0"),
                     {}, &tr)) {
        const QDateTime d = r[2].toDateTime();
        for (const NodalaPrece& a : {NodalaPrece{r[0].toInt(), r[1].toInt()}, NodalaPrece{r[0].toInt(), 0}}) {
            auto i = jaunakas.find(a);
            if (i == jaunakas.end() || i->first <= d) jaunakas.insert(a, {d, r[3].toDouble()});
        }
    }
    QHash<NodalaPrece, double> cenas;
    for (auto i = jaunakas.cbegin(); i != jaunakas.cend(); ++i)
        cenas.insert(i.key(), i->second);
    return cenas;
}

QStringList nodaluLimituBare(db::Connection& c, db::Transaction& tr, const QStringList& maskas,
                             const QDate& no, const QDate& lidz, int skaits) {
    const QString saraksts = sarakstsNo(skaits);
    QHash<int, int> precuGrupas;
    for (const auto& r : lasitRindas(c, QStringLiteral("SELECT ISN, ISPRGRUPA FROM N_KLPREC"), {}, &tr))
        if (!r[1].isNull()) precuGrupas.insert(r[0].toInt(), r[1].toInt());
    struct Summas {
        double atlikums = 0, realizets = 0;
    };
    // by group and department
    QMap<QPair<int, int>, Summas> rindas;
    for (const auto& r : lasitRindas(
             c,
             QStringLiteral(
                 "SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS * L.IEP_CENA) FROM O_PRCOUT L JOIN "
                 "O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATPEC "
                 "AND H.ISNODALA IN (%1) GROUP BY 1, 2")
                 .arg(saraksts),
             {{QStringLiteral("DATNO"), dienas(no)}, {QStringLiteral("DATPEC"), dienas(lidz.addDays(1))}},
             &tr))
        if (precuGrupas.contains(r[0].toInt()))
            rindas[{precuGrupas.value(r[0].toInt()), r[1].toInt()}].realizets += r[2].toDouble();
    QHash<NodalaPrece, double> atlikumi;
    for (const auto& r : lasitRindas(
             c,
             QStringLiteral("SELECT ISPRECE, ISNODALA, ATLIKUMS FROM O_TEKATLIK WHERE ISNODALA IN (%1)")
                 .arg(saraksts),
             {}, &tr))
        atlikumi[{r[0].toInt(), r[1].toInt()}] += r[2].isNull() ? 0 : r[2].toDouble();
    const QHash<NodalaPrece, double> cenas = sanemsanasCenas(c, tr);
    for (auto i = atlikumi.cbegin(); i != atlikumi.cend(); ++i) {
        if (!precuGrupas.contains(i.key().first)) continue;
        double cena = cenas.value(i.key());
        if (cena == 0) cena = cenas.value({i.key().first, 0});
        rindas[{precuGrupas.value(i.key().first), i.key().second}].atlikums += i.value() * cena;
    }

    const QHash<int, Grupa> grupas = grupuSaraksts(c, tr);
    QHash<int, QString> nodaluNosaukumi;
    for (const auto& r : lasitRindas(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART"), {}, &tr))
        nodaluNosaukumi.insert(r[0].toInt(), r[1].toString());
    const int periods = int(no.daysTo(lidz));
    const auto figuras = [&](Rinda& r, const char* prefikss, const Summas& s, double l,
                             const char16_t* maska) {
        skaitli(r, prefikss, s.realizets, apgrozamiba(periods, s.atlikums, s.realizets, maska), s.atlikums,
                l);
    };
    QStringList out;
    struct Kopa {
        Summas s;
        double limiti = 0;
    };
    QMap<int, Kopa> grupai;
    QMap<int, bool> vecakiem;
    Kopa kopa;
    for (auto i = rindas.cbegin(); i != rindas.cend(); ++i) {
        const auto g = grupas.constFind(i.key().first);
        if (g == grupas.cend() || !grupas.contains(g->vecaks) || !nodaluNosaukumi.contains(i.key().second))
            continue;
        const double l = limits(g->limiti, i.key().second);
        Rinda r(nodaluLimituElementi);
        r(QStringLiteral("QRDBText3"), g->kods)(QStringLiteral("QRDBText5"), g->nosaukums)(
            QStringLiteral("QRDBText12"), nodaluNosaukumi.value(i.key().second));
        figuras(r, "QRDBText4_", *i, l, u"0");
        out << r.teksts(maskas);
        for (Kopa* k : {&grupai[i.key().first], &kopa}) {
            k->s.atlikums += i->atlikums;
            k->s.realizets += i->realizets;
            k->limiti += l;
        }
        vecakiem[g->vecaks] = true;
    }
    for (auto i = grupai.cbegin(); i != grupai.cend(); ++i) {
        const Grupa& g = grupas[i.key()];
        Rinda r(nodaluLimituElementi);
        r(QStringLiteral("QRDBText6"), g.kods)(QStringLiteral("QRDBText7"), g.nosaukums)(
            QStringLiteral("QRLabel11"), QStringLiteral("Visas nodaļas"));
        figuras(r, "QRDBText11_", i->s, i->limiti, u"0");
        out << r.teksts(maskas);
    }
    for (auto i = vecakiem.cbegin(); i != vecakiem.cend(); ++i)
        out << Rinda(nodaluLimituElementi)(QStringLiteral("QRDBText1"), grupas[i.key()].kods)(
                   QStringLiteral("QRDBText2"), grupas[i.key()].nosaukums)
                   .teksts(maskas);
    if (!grupai.isEmpty()) {
        Rinda r(nodaluLimituElementi);
        r(QStringLiteral("QRLabel12"), QStringLiteral("Visas grupas"))(QStringLiteral("QRLabel13"),
                                                                       QStringLiteral("Visas nodaļas"));
        figuras(r, "QRExpr", kopa.s, kopa.limiti, u"0.00");
        out << r.teksts(maskas);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Sales and balances by department, and illiquid goods: a line per goods item.

// The chosen departments in the order of their names, those that are no 3D storage places, at most
// `skaits`.
std::vector<int> nodaluKolonnas(db::Connection& c, db::Transaction& tr, const QString& saraksts, int skaits) {
    std::vector<int> k;
    for (const auto& r : lasitRindas(c,
                                     QStringLiteral("SELECT ISN FROM N_DEPART WHERE (FLAG_3D IS NULL OR "
                                                    "FLAG_3D <> 'T') AND ISN IN (%1) ORDER BY GNOS")
                                         .arg(saraksts),
                                     {}, &tr))
        if (int(k.size()) < skaits) k.push_back(r[0].toInt());
    return k;
}

// The goods items' card texts the lines print: article, name, first sale price and group name.
struct Kartite {
    db::Value artikuls, nosaukums, pardCena, grupa;
};
QHash<int, Kartite> kartites(db::Connection& c, db::Transaction& tr) {
    QHash<int, Kartite> k;
    for (const auto& r :
         lasitRindas(c,
                     QStringLiteral("SELECT K.ISN, K.ARTIKULS, K.GNOS, K.PARDCENA1, G.GNOS FROM "
                                    "N_KLPREC K LEFT JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA"),
                     {}, &tr))
        k.insert(r[0].toInt(), {r[1], r[2], r[3], r[4]});
    return k;
}

// The stock of every goods item in the departments `saraksts` at the close of `lidz`, from the stock
// ledger's rows: the newest count's day (its rows of that day), then the movements after that day.
QHash<NodalaPrece, double> atlikumiDatuma(db::Connection& c, db::Transaction& tr, const QString& saraksts,
                                          const QDate& lidz) {
    const db::Params p{{QStringLiteral("B"), dienas(lidz.addDays(1))}};
    QHash<NodalaPrece, QDate> skaitisana;
    for (const auto& r : lasitRindas(
             c,
             QStringLiteral("SELECT ISPRECE, ISNODALA, MAX(DATUMS) FROM O_KUSTIBAS WHERE VEIDS = 7 AND "
                            "DATUMS < :B AND ISNODALA IN (%1) GROUP BY 1, 2")
                 .arg(saraksts),
             p, &tr))
        skaitisana.insert({r[0].toInt(), r[1].toInt()}, r[2].toDateTime().date());
    QHash<NodalaPrece, double> a;
    for (const auto& r : lasitRindas(c,
                                     QStringLiteral("SELECT ISPRECE, ISNODALA, DATUMS, VEIDS, DAUDZUMS FROM "
                                                    "O_KUSTIBAS WHERE DATUMS < :B AND ISNODALA IN (%1)")
                                         .arg(saraksts),
                                     p, &tr)) {
        const NodalaPrece k{r[0].toInt(), r[1].toInt()};
        const QDate d = r[2].toDateTime().date();
        const bool skaitits = r[3].toInt() == 7;
        const auto s = skaitisana.constFind(k);
        const bool skaitas = s == skaitisana.cend() ? !skaitits : (skaitits ? d >= *s : d > *s);
        if (skaitas) a[k] += r[4].isNull() ? 0 : r[4].toDouble();
    }
    return a;
}

const QStringList realizacijasElementi = [] {
    QStringList e{QStringLiteral("QRDBText1"), QStringLiteral("PRECE"), QStringLiteral("QRDBText3"),
                  QStringLiteral("QRDBText4"), QStringLiteral("QRDBText5")};
    for (const char* p : {"MEN_", "REALIZ_"})
        for (int i = 1; i <= TPrAtlikumiUnRealizPaNodalam::Drukatas; ++i)
            e << QLatin1String(p) + QString::number(i);
    return e;
}();

// The last purchase price with VAT at the close of `lidz` of every goods item over all departments: the
// newest receipt's (by receiving day, waybill and line) unless a transfer in of a later day is newer.
QHash<int, double> pedejasCenasArPvn(db::Connection& c, db::Transaction& tr, const QDate& lidz) {
    const db::Params p{{QStringLiteral("DATPEC"), dienas(lidz.addDays(1))}};
    struct Jaunaka {
        QDate diena;
        qint64 galva = 0, rinda = 0;
        double cena = 0;
    };
    const auto jaunakas = [&](const QString& sql) {
        QHash<int, Jaunaka> j;
        for (const auto& r : lasitRindas(c, sql, p, &tr)) {
            const Jaunaka n{r[1].toDateTime().date(), r[2].toInt64(), r[3].toInt64(), r[4].toDouble()};
            auto i = j.find(r[0].toInt());
            if (i == j.end() || std::tie(i->diena, i->galva, i->rinda) < std::tie(n.diena, n.galva, n.rinda))
                j.insert(r[0].toInt(), n);
        }
        return j;
    };
    const QHash<int, Jaunaka> sanemts = jaunakas(QStringLiteral(
        "SELECT L.ISPRECE, H.DAT_SANEM, H.ISN, L.ISN, L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) * (1 + "
        "COALESCE(L.NODOKLIS, 0) / 100) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE "
        "H.DAT_SANEM "
        "< :DATPEC"));
    const QHash<int, Jaunaka> parvietots = jaunakas(QStringLiteral(
        "SELECT L.ISPRECE, H.DATUMS, H.ISN, L.ISN, L.CENA * (1 + COALESCE(L.NODOKLIS, 0) / 100) "
        "FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.DATUMS < :DATPEC AND "
        "H.DATUMS > '01.01.1900'"));
    QHash<int, double> cenas;
    for (auto i = sanemts.cbegin(); i != sanemts.cend(); ++i)
        cenas.insert(i.key(), i->cena);
    for (auto i = parvietots.cbegin(); i != parvietots.cend(); ++i)
        if (!sanemts.contains(i.key()) || i->diena > sanemts.value(i.key()).diena)
            cenas.insert(i.key(), i->cena);
    return cenas;
}

QStringList realizacijasBare(db::Connection& c, db::Transaction& tr, const QStringList& maskas,
                             const QDate& no, const QDate& lidz, int skaits) {
    const QString saraksts = sarakstsNo(skaits);
    const db::Params pec{{QStringLiteral("DATPEC"), dienas(lidz.addDays(1))}};
    // the goods some stock-bringing line brought into the departments by the last day
    QSet<int> preces;
    const std::pair<const char*, const char*> ienakosie[] = {
        {"O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ", "H.DAT_SANEM < :DATPEC AND H.ISNODALA"},
        {"O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV", "H.DATUMS < :DATPEC AND H.ISNODALAUZ"},
        {"O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV", "H.DATUMS < :DATPEC AND H.ISNODALA"},
        {"O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV", "H.DATUMS < :DATPEC AND H.ISNODALA"}};
    for (const auto& [no_, kur] : ienakosie)
        for (const auto& r : lasitRindas(c,
                                         QStringLiteral("SELECT DISTINCT L.ISPRECE FROM %1 WHERE %2 IN (%3)")
                                             .arg(QLatin1String(no_), QLatin1String(kur), saraksts),
                                         pec, &tr))
            preces.insert(r[0].toInt());
    const std::vector<int> kolonnas =
        nodaluKolonnas(c, tr, saraksts, TPrAtlikumiUnRealizPaNodalam::Kolonnas30);
    const QHash<NodalaPrece, double> atlikumi = atlikumiDatuma(c, tr, saraksts, lidz);
    QHash<NodalaPrece, double> pardots;
    for (const auto& r : lasitRindas(
             c,
             QStringLiteral(
                 "SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                 "H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATPEC AND H.ISNODALA "
                 "IN (%1) GROUP BY 1, 2")
                 .arg(saraksts),
             {{QStringLiteral("DATNO"), dienas(no)}, {QStringLiteral("DATPEC"), dienas(lidz.addDays(1))}},
             &tr))
        pardots.insert({r[0].toInt(), r[1].toInt()}, r[2].toDouble());
    const QHash<int, double> cenas = pedejasCenasArPvn(c, tr, lidz);
    const QHash<int, Kartite> k = kartites(c, tr);
    QStringList out;
    for (const int p : preces) {
        const auto kartite = k.constFind(p);
        if (kartite == k.cend()) continue;
        Rinda r(realizacijasElementi);
        r(QStringLiteral("QRDBText1"), drukasVertiba(kartite->artikuls))(
            QStringLiteral("PRECE"), drukasVertiba(kartite->nosaukums))(QStringLiteral("QRDBText3"),
                                                                        cenas.value(p))(
            QStringLiteral("QRDBText4"), drukasVertiba(kartite->pardCena))(QStringLiteral("QRDBText5"),
                                                                           drukasVertiba(kartite->grupa));
        for (int i = 0; i < TPrAtlikumiUnRealizPaNodalam::Drukatas; ++i) {
            const bool ir = size_t(i) < kolonnas.size();
            r(QStringLiteral("MEN_%1").arg(i + 1), ir ? atlikumi.value({p, kolonnas[size_t(i)]}) : 0.0)(
                QStringLiteral("REALIZ_%1").arg(i + 1), ir ? pardots.value({p, kolonnas[size_t(i)]}) : 0.0);
        }
        out << r.teksts(maskas);
    }
    return out;
}

const QStringList nelikviduElementi = [] {
    QStringList e;
    for (int i = 1; i <= 7; ++i)
        e << QStringLiteral("QRDBText%1").arg(i);
    for (int i = 1; i <= TPrNelikvidiCrastel::Drukatas; ++i)
        e << QStringLiteral("QRExpr%1").arg(i);
    return e;
}();

QStringList nelikviduBare(db::Connection& c, db::Transaction& tr, const QStringList& maskas, const QDate& no,
                          const QDate& lidz, int skaits, const QDate& sodien) {
    const QString saraksts = sarakstsNo(skaits);
    const std::vector<int> kolonnas = nodaluKolonnas(c, tr, saraksts, TPrNelikvidiCrastel::Kolonnas25);
    // each goods item's current stock over the departments and in each
    QHash<int, double> atlikums;
    QHash<NodalaPrece, double> nodala;
    for (const auto& r : lasitRindas(
             c,
             QStringLiteral("SELECT ISPRECE, ISNODALA, ATLIKUMS FROM O_TEKATLIK WHERE ISNODALA IN (%1)")
                 .arg(saraksts),
             {}, &tr)) {
        const double a = r[2].isNull() ? 0 : r[2].toDouble();
        atlikums[r[0].toInt()] += a;
        nodala[{r[0].toInt(), r[1].toInt()}] += a;
    }
    // the newest day of each goods item and department (or over all, department 0) of a statement's rows
    const auto jaunakie = [&](const QString& sql, const db::Params& p, QHash<NodalaPrece, QDate>& r) {
        for (const auto& v : lasitRindas(c, sql, p, &tr)) {
            const NodalaPrece a{v[0].toInt(), v.size() > 2 ? v[1].toInt() : 0};
            const QDate d = v.back().toDateTime().date();
            if (!r.contains(a) || r.value(a) < d) r.insert(a, d);
        }
    };
    QHash<NodalaPrece, QDate> pardots, ienacis, kustiba;
    jaunakie(QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, MAX(H.DATUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                            "H.ISN = L.ISPAVOUT WHERE H.ISNODALA IN (%1) GROUP BY 1, 2")
                 .arg(saraksts),
             {}, pardots);
    jaunakie(
        QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, MAX(H.DAT_SANEM) FROM O_PRECE L JOIN O_PAVADZ H ON "
                       "H.ISN = L.ISPAVADZ WHERE H.ISNODALA IN (%1) GROUP BY 1, 2")
            .arg(saraksts),
        {}, ienacis);
    jaunakie(
        QStringLiteral("SELECT L.ISPRECE, H.ISNODALAUZ, MAX(H.DATUMS) FROM O_PARPRC L JOIN O_PARPAV H ON "
                       "H.ISN = L.ISPARVPAV WHERE H.ISNODALAUZ IN (%1) GROUP BY 1, 2")
            .arg(saraksts),
        {}, ienacis);
    // the last receipt or sale anywhere before the last day
    const db::Params lidzParametrs{{QStringLiteral("LIDZ"), dienas(lidz)}};
    jaunakie(QStringLiteral("SELECT L.ISPRECE, MAX(H.DAT_PAVADZ) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                            "L.ISPAVADZ WHERE H.DAT_PAVADZ < :LIDZ GROUP BY 1"),
             lidzParametrs, kustiba);
    jaunakie(QStringLiteral("SELECT L.ISPRECE, MAX(H.DATUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                            "L.ISPAVOUT WHERE H.DATUMS < :LIDZ GROUP BY 1"),
             lidzParametrs, kustiba);
    QHash<int, double> periodaPardots;
    for (const auto& r : lasitRindas(
             c,
             QStringLiteral(
                 "SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                 "L.ISPAVOUT WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATPEC AND H.ISNODALA IN (%1) "
                 "GROUP BY 1")
                 .arg(saraksts),
             {{QStringLiteral("DATNO"), dienas(no)}, {QStringLiteral("DATPEC"), dienas(lidz.addDays(1))}},
             &tr))
        periodaPardots.insert(r[0].toInt(), r[1].toDouble());
    // the last purchase price: the newest receipt or transfer in the departments
    QHash<int, QPair<QDate, double>> cenas;
    for (const char* sql :
         {"SELECT L.ISPRECE, H.DAT_SANEM, L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) FROM O_PRECE L JOIN "
          "O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE H.ISNODALA IN (%1)",
          "SELECT L.ISPRECE, H.DATUMS, L.CENA FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE "
          "H.ISNODALAUZ IN (%1)"})
        for (const auto& r : lasitRindas(c, QString::fromLatin1(sql).arg(saraksts), {}, &tr)) {
            const QDate d = r[1].toDateTime().date();
            auto i = cenas.find(r[0].toInt());
            if (i == cenas.end() || i->first <= d) cenas.insert(r[0].toInt(), {d, r[2].toDouble()});
        }
    const QHash<int, Kartite> k = kartites(c, tr);
    // whole days from a day to today; none counts from the zero day
    const auto dienasLidzSodienai = [&sodien](const std::optional<QDate>& d) {
        return d ? int(d->daysTo(sodien)) : int(core::dayNumber(sodien));
    };
    const double periods = double(no.daysTo(lidz) + 1);
    QStringList out;
    for (auto i = atlikums.cbegin(); i != atlikums.cend(); ++i) {
        const int p = i.key();
        if (*i < 0.005) continue;
        const auto kartite = k.constFind(p);
        if (kartite == k.cend()) continue;
        Rinda r(nelikviduElementi);
        const double pd = periodaPardots.value(p);
        const auto pedeja = kustiba.constFind({p, 0});
        r(QStringLiteral("QRDBText1"), drukasVertiba(kartite->grupa))(
            QStringLiteral("QRDBText2"), drukasVertiba(kartite->artikuls))(QStringLiteral("QRDBText3"), pd)(
            QStringLiteral("QRDBText4"), *i)(QStringLiteral("QRDBText5"), cenas.value(p).second * *i)(
            QStringLiteral("QRDBText6"), pd / periods)(
            QStringLiteral("QRDBText7"),
            QString::number(
                dienasLidzSodienai(pedeja == kustiba.cend() ? std::nullopt : std::optional<QDate>(*pedeja))));
        for (int kol = 0; kol < TPrNelikvidiCrastel::Drukatas; ++kol) {
            int dienas = 0;
            if (size_t(kol) < kolonnas.size()) {
                const NodalaPrece a{p, kolonnas[size_t(kol)]};
                // a department without a stock row, or with none on hand, counts no days
                if (nodala.value(a) > 0) {
                    // never sold there: since it came in
                    const auto s = pardots.constFind(a);
                    const auto ie = ienacis.constFind(a);
                    dienas = dienasLidzSodienai(s != pardots.cend()    ? std::optional<QDate>(*s)
                                                : ie != ienacis.cend() ? std::optional<QDate>(*ie)
                                                                       : std::nullopt);
                }
            }
            r(QStringLiteral("QRExpr%1").arg(kol + 1), double(dienas));
        }
        out << r.teksts(maskas);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        QByteArray kelis =
            argc > 1 ? QByteArray(argv[1])
                     : (QFileInfo(cels(1, argv)).path() + QStringLiteral("/grouplimits.fdb")).toLocal8Bit();
        char* args[] = {argv[0], kelis.data()};
        std::unique_ptr<BenchDataModule> dm = atvert(2, args);
        db::Connection& c = dm->c();
        dm->d.LietotajaVards = QStringLiteral("ADMIN");
        dm->d.NERADITIEPCENU = false;
        sagatavot(c, dm->d);
        const AtskaisuMape mape;
        ui::ScriptedMessages zinas;
        const QDate no(2023, 1, 1), lidz(2023, 12, 31);
        BenchAtlase(argc, argv);
        const auto forma = [&](auto* f, int skaits) {
            f->UzstaditPeriodu(no, lidz);
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalasNo(skaits));
            return std::unique_ptr<std::remove_pointer_t<decltype(f)>>(f);
        };
        const Joslas grupuJoslas{rep::BandKind::GroupHeader, rep::BandKind::GroupFooter,
                                 rep::BandKind::Summary};

        const auto gl = forma(new TPrPrecuGrupuLimiti(c), nodalas);
        // the form asks through its own messages: without them every run would take the act
        gl->Zinas = &zinas;
        for (const bool pecPrecem : {false, true}) {
            const char* nosaukums = pecPrecem ? "limits per goods item" : "limits from the act of 31.12.2022";
            if (!ietvert(nosaukums)) continue;
            // every run asks whether to take the optimised act: Yes counts from it, No per goods item
            zinas.answers.assign(4 * reizes + 4, pecPrecem ? ui::No : ui::Yes);
            salidzinat(
                bench, reizes, c, *gl, nosaukums, limituElementi,
                [&](db::Transaction& tr, const QStringList& maskas) {
                    return limituBare(c, tr, maskas, pecPrecem, QDate(2022, 12, 31), no, lidz, nodalas);
                },
                grupuJoslas);
        }

        if (ietvert("limits by department")) {
            const auto gn = forma(new TPrPrecuGrLimitiNodalas(c), nodalas);
            salidzinat(
                bench, reizes, c, *gn, "limits by department", nodaluLimituElementi,
                [&](db::Transaction& tr, const QStringList& maskas) {
                    return nodaluLimituBare(c, tr, maskas, no, lidz, nodalas);
                },
                grupuJoslas);
        }

        if (ietvert("sales and balances, ten departments")) {
            const auto ar = forma(new TPrAtlikumiUnRealizPaNodalam(c), 10);
            salidzinat(bench, reizes, c, *ar, "sales and balances, ten departments", realizacijasElementi,
                       [&](db::Transaction& tr, const QStringList& maskas) {
                           return realizacijasBare(c, tr, maskas, no, lidz, 10);
                       });
        }

        if (ietvert("illiquid goods, all departments")) {
            const auto nl = forma(new TPrNelikvidiCrastel(c), nodalas);
            // both sides count the days to one today
            const QDateTime tagad = QDateTime::currentDateTime();
            nl->QuickRep1.clock = [tagad] { return tagad; };
            salidzinat(
                bench, reizes, c, *nl, "illiquid goods, all departments", nelikviduElementi,
                [&](db::Transaction& tr, const QStringList& maskas) {
                    return nelikviduBare(c, tr, maskas, no, lidz, nodalas, tagad.date());
                },
                Joslas{rep::BandKind::GroupFooter});
        }
    });
}
