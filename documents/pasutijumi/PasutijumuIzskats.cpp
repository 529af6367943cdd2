/*
 * Turns settings, database and registry values into what the order screens and the template
 * invoice show. The colour rules work on a PasutijumuKrasas snapshot and fetch a unit's weekdays
 * through a callback, so the database is reached only when that rule comes up. The template
 * functions supply the calculated fields of PasutijumuSablons.cpp. User flags are loaded and saved
 * through the same two tables of names and member pointers, which keeps both directions in step.
 */
#include "documents/pasutijumi/PasutijumuIzskats.h"

#include "common/data/MainFormDati.h"
#include "common/helpers/Teksti.h"
#include "platform/core/Color.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <cmath>

PasutijumuKrasas PasutijumuKrasas::NoIestatijumiem(const TMainFormDati& d) {
    PasutijumuKrasas k;
    // Position links these two arrays to the colour rules: setting 1 lands at index 0 and setting
    // 6 at index 5, so both lists must keep the same order.
    const int c[] = {d.PASUTCOLOR1, d.PASUTCOLOR2, d.PASUTCOLOR3,
                     d.PASUTCOLOR4, d.PASUTCOLOR5, d.PASUTCOLOR6};
    const bool f[] = {d.PASUTCOLOR1FLAG, d.PASUTCOLOR2FLAG, d.PASUTCOLOR3FLAG,
                      d.PASUTCOLOR4FLAG, d.PASUTCOLOR5FLAG, d.PASUTCOLOR6FLAG};
    for (size_t i = 0; i < 6; ++i) {
        k.krasa[i] = core::colorFromBgr(c[i]);
        k.lietot[i] = f[i];
    }
    return k;
}

StruktVienibasDienas StruktVienibuDienasNoDb(db::Connection& c) {
    // The returned function holds a reference to the connection and must not outlive it. Each call
    // runs a new query; nothing is cached.
    return [&c](int isKlStrv) -> std::optional<std::array<bool, 7>> {
        db::Query q(
            c, QStringLiteral("SELECT ORDER_1, ORDER_2, ORDER_3, ORDER_4, ORDER_5, ORDER_6, ORDER_7 FROM "
                              "N_KL_STRV WHERE ISN = :ISN"));
        q.setParam(u"ISN", isKlStrv);
        q.open();
        if (q.eof()) return std::nullopt;
        std::array<bool, 7> d{};
        for (int i = 0; i < 7; ++i)
            d[size_t(i)] = q.field(i).asString() == QLatin1String("T");
        return d;
    };
}

std::optional<QColor> PasutijumaKrasa(const PasutijumuKrasas& k, const db::Value& atkrFlag, int ftpStatuss,
                                      int isKlStrv, const QDate& datums, const StruktVienibasDienas& dienas) {
    const int statuss = atkrFlag.isNull() ? 0 : atkrFlag.toInt();
    if (statuss != 0) {
        // A nonzero status settles the colour here and the later rules are not tried. A status
        // whose own colour is off falls through to colour 5: with colour 3 off and colour 5 on,
        // status 2 is drawn in colour 5.
        if (statuss == 2 && k.lietot[2]) return k.krasa[2];
        if (statuss == 3 && k.lietot[3]) return k.krasa[3];
        if (k.lietot[4]) return k.krasa[4];
        return std::nullopt;
    }
    if (ftpStatuss == 1 && k.lietot[0]) return k.krasa[0];
    // The date check guards the index below: an invalid QDate has weekday 0, which would point
    // before the first day.
    if (isKlStrv > 0 && k.lietot[1] && dienas && datums.isValid()) {
        const auto d = dienas(isKlStrv);
        if (!d) return std::nullopt;
        // A unit with no day marked counts as having no schedule and gets no colour. With Monday
        // and Thursday marked, an order dated Wednesday (weekday 3, index 2) gets colour 2 and one
        // dated Thursday does not.
        bool kads = false;
        for (bool b : *d)
            kads = kads || b;
        if (kads && !(*d)[size_t(datums.dayOfWeek() - 1)]) return k.krasa[1];
    }
    return std::nullopt;
}

std::optional<QColor> PasutijumaRindasKrasa(const PasutijumuKrasas& k, const QString& galvasReverss,
                                            int rindasReverss, double atkrDaudz, double apstiprDaudz) {
    if (atkrDaudz == 0) {
        if (galvasReverss == QLatin1String("T") && rindasReverss > 0 && k.lietot[5]) return k.krasa[5];
        return std::nullopt;
    }
    // The difference counts both ways: 9.9995 shipped against 10 confirmed is green, while 9 and
    // 11 are both red. These two colours ignore the settings.
    return std::fabs(atkrDaudz - apstiprDaudz) < 0.001 ? QColor(0, 128, 0) : QColor(Qt::red);
}

std::array<SablonaTermins, 3> SablonaTermini(const QString& apmnottermini) {
    std::array<SablonaTermins, 3> r;
    QString t = apmnottermini;
    const QString bar = QStringLiteral("|");
    // Each pass reads one term and then cuts the text after its first line feed, so the next pass
    // starts again at field 1. Slots not reached keep their defaults.
    for (int i = 0; i < 3 && !t.isEmpty(); ++i) {
        SablonaTermins& s = r[size_t(i)];
        s.termins = DalaNoTeksta(t, 1, 1, bar).toString();
        s.summa = DalaNoTeksta(t, 2, 2, bar).toDouble();
        const QString proc = DalaNoTeksta(t, 3, 1, bar).toString().trimmed();
        bool ok = false;
        const double p = QString(proc).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) s.procenti = p;
        QString kom = DalaNoTeksta(t, 4, 1, bar).toString();
        // The fourth field runs on to the next bar, past the end of its own line, so it can carry
        // the start of the following term; cutting at the line feed drops that. The limit of 100
        // matches the width of the DalKoment_ fields.
        if (const int lf = int(kom.indexOf(QLatin1Char('\n'))); lf >= 0) kom.truncate(lf);
        s.komentars = kom.left(100);
        const int lf = int(t.indexOf(QLatin1Char('\n')));
        if (lf < 0) break;
        t = t.mid(lf + 1);
    }
    return r;
}

SablonaIepirkums SablonaIepirkumaVertibas(double iepCena, double daudzums, double sumBezPvnArAtl) {
    SablonaIepirkums s;
    s.IepCena = iepCena;
    s.IepSumma = iepCena * daudzums;
    s.BrutoPelna = sumBezPvnArAtl - s.IepSumma;
    // With price 2, quantity 10 and sale sum 25, the purchase sum is 20, the gross profit 5 and
    // the markup 25 percent. The test avoids dividing by zero.
    if (s.IepSumma != 0) s.UzcenojProc = s.BrutoPelna / s.IepSumma * 100;
    return s;
}

namespace {

const QString piKey = QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiOrder");

// The boolean values of the register besides the twelve options.
struct PiKarodzins {
    const char* vards;
    bool PasutijumiIestatijumi::*karodzins;
};
// Loading and saving both loop over this table, so one new row stores another flag. Renaming a
// text here loses the values users have already stored under it.
const PiKarodzins piKarodzini[] = {{"RaditAlikumu", &PasutijumiIestatijumi::RaditAlikumu},
                                   {"RaditIepCenu", &PasutijumiIestatijumi::RaditIepCenu},
                                   {"RaditRezervets", &PasutijumiIestatijumi::RaditRezervets},
                                   {"FlagBezPVN", &PasutijumiIestatijumi::FlagBezPVN}};

template <class F> void piLasit(F f) {
    try {
        f();
    } catch (const core::Error&) {
        // a value of the wrong type keeps the default
    }
}

} // namespace

const std::array<PasutijumuOpcija, 12>& PasutijumuOpcijas() {
    using P = PasutijumiIestatijumi;
    // The first entry has a null flag pointer, and the loops that load and save skip it by that;
    // other code following the pointer needs the same check.
    static const std::array<PasutijumuOpcija, 12> o = {{
        {"", "Daudzums logs = Veids + daudzums veidā", nullptr},
        {"DrukatParadaApstiprin", "Pēc pavadzīmes izveidošanas drukāt \"Parāda apstiprinājumu\"",
         &P::DrukatParadaApstiprin},
        {"PieskirtIepCenu", "Formējot pavadzīmi pieškirt iepirkuma cenu", &P::PieskirtIepCenu},
        {"ENTER_Saglabat", "Pēc daudzuma ievadā ENTER - uzreiz saglabāt", &P::ENTER_Saglabat},
        {"NewRecordArNosaukumu", "Jaunas zovade ievadu sākt ar nosaukuma izvēli", &P::NewRecordArNosaukumu},
        {"VisamDaudzumsIrKastes", "Visām prcēm daudzums ir kastēs", &P::VisamDaudzumsIrKastes},
        {"KontroletNeatkrauto", "Pie saglabāšanas kontrolēt neatkrauto", &P::KontroletNeatkrauto},
        {"StatusLogs", "Pasūtījumu informācijas logs", &P::StatusLogs},
        {"DodJaunoIepCenu", "Piegādātātāja pasūtījumam dot \"jauno iepirkuma cenu\"", &P::DodJaunoIepCenu},
        {"KasesParrekins", "Pie saglabāšanas veikt cenas pārrēķinu kasei", &P::KasesParrekins},
        {"PieXCenairbezPVN", "Pie [X] Cena ir bez PVN no saraksta izvēlēties cenu ar PVN",
         &P::PieXCenairbezPVN},
        {"DaudzumsMinPasutSolis", "Daudzumu dot ar Minimālā pasūtījuma soli", &P::DaudzumsMinPasutSolis},
    }};
    return o;
}

PasutijumiIestatijumi LasitPasutijumiIestatijumus() {
    PasutijumiIestatijumi i;
    reg::RegKey k;
    if (!k.keyExists(piKey) || !k.openKey(piKey, false)) return i;
    i.Kartiba = k.readString(QStringLiteral("Kartiba"));
    i.KartibaO_PRECE = k.readString(QStringLiteral("KartibaO_PRECE"));
    i.DarijumaVeids = k.readString(QStringLiteral("DarijumaVeids"));
    i.Serija = k.readString(QStringLiteral("Serija"));
    const auto skaitlis = [&k](const char* v, int& m) {
        const QString n = QString::fromLatin1(v);
        if (k.valueExists(n)) piLasit([&] { m = k.readInteger(n); });
    };
    const auto karodzins = [&k](const char* v, bool& m) {
        const QString n = QString::fromLatin1(v);
        if (k.valueExists(n)) piLasit([&] { m = k.readBool(n); });
    };
    skaitlis("TekPZNr", i.TekPZNr);
    skaitlis("LastIsNodala", i.LastIsNodala);
    skaitlis("LastIsAgents", i.LastIsAgents);
    skaitlis("LastIsMasina", i.LastIsMasina);
    for (int* m : {&i.LastIsNodala, &i.LastIsAgents, &i.LastIsMasina})
        if (*m == 0) *m = 1;
    for (const PiKarodzins& f : piKarodzini)
        karodzins(f.vards, i.*f.karodzins);
    for (const PasutijumuOpcija& o : PasutijumuOpcijas())
        if (o.karodzins) karodzins(o.vards, i.*o.karodzins);
    // the width is read only beside a height
    if (k.valueExists(QStringLiteral("Height"))) {
        // Both reads share one piLasit call and ok is set last, so a good height beside a mistyped
        // width leaves both unset instead of half a size.
        int h = 0, w = 0;
        bool ok = false;
        piLasit([&] {
            h = k.readInteger(QStringLiteral("Height"));
            w = k.readInteger(QStringLiteral("Width"));
            ok = true;
        });
        if (ok) {
            i.Height = h;
            i.Width = w;
        }
    }
    return i;
}

void SaglabatPasutijumiIestatijumus(const PasutijumiIestatijumi& i) {
    reg::RegKey k;
    if (!k.openKey(piKey, true)) return;
    k.writeString(QStringLiteral("Kartiba"), i.Kartiba);
    k.writeString(QStringLiteral("KartibaO_PRECE"), i.KartibaO_PRECE);
    k.writeString(QStringLiteral("DarijumaVeids"), i.DarijumaVeids);
    k.writeString(QStringLiteral("Serija"), i.Serija);
    k.writeInteger(QStringLiteral("TekPZNr"), i.TekPZNr);
    k.writeInteger(QStringLiteral("LastIsNodala"), i.LastIsNodala);
    k.writeInteger(QStringLiteral("LastIsAgents"), i.LastIsAgents);
    k.writeInteger(QStringLiteral("LastIsMasina"), i.LastIsMasina);
    for (const PiKarodzins& f : piKarodzini)
        k.writeBool(QString::fromLatin1(f.vards), i.*f.karodzins);
    for (const PasutijumuOpcija& o : PasutijumuOpcijas())
        if (o.karodzins) k.writeBool(QString::fromLatin1(o.vards), i.*o.karodzins);
    // Unless both measures are set, neither is written, and a size stored earlier stays in the
    // registry for the next load.
    if (i.Height && i.Width) {
        k.writeInteger(QStringLiteral("Height"), *i.Height);
        k.writeInteger(QStringLiteral("Width"), *i.Width);
    }
}

int PasutijumuCenuZimes(const QString& maska, bool atslegaIr) {
    if (!atslegaIr) return 3;
    const int punkts = int(maska.indexOf(QLatin1Char('.')));
    // For "0.000" the point is at index 1, so 5 - 1 - 1 = 3 characters follow and the result is 2.
    // Eight characters after the point are capped at 6 and give 5. Without a point the whole
    // length counts, so "000" also gives 2.
    const int aiz = punkts < 0 ? int(maska.size()) : int(maska.size()) - punkts - 1;
    return qMin(aiz, 6) - 1;
}

int LasitPasutijumuCenuZimes() {
    reg::RegKey k;
    const QString klasif = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasif");
    const bool ir = k.keyExists(klasif) && k.openKey(klasif, false);
    QString maska;
    if (ir) piLasit([&] { maska = k.readString(QStringLiteral("PardCenuZimjuSkaits")); });
    return PasutijumuCenuZimes(maska, ir);
}
