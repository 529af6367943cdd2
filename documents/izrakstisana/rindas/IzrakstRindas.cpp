/*
 * Works out what the sales line panel needs while a line is entered, and checks the line before it
 * is saved. An article text is first parsed, then searched; the goods found decide VAT rate,
 * certificate, stock and proposed price; the finished line then passes through one ordered check
 * that may change it. Prices are held without VAT and converted where they meet a price text, and
 * a discount is a negative percentage. The client's debt figures live in a caller-owned state, so
 * they are read once and reused by later checks.
 */
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/Transports.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QLocale>
#include <cmath>

namespace {

QString irTeksts(db::Connection& c, const QString& sql, const db::Params& p) {
    const db::Value v = db::scalarValue(c, sql, p);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The extra text, such as a stock figure, is added after translation so that the translated phrase
// stays constant.
KontrolesRezultats irNoraidit(const char* forma, const char* atslega, const char* teksts,
                              const QString& piedeva = {}, const QString& fokuss = {}) {
    KontrolesRezultats r;
    r.Rezultats = -1;
    r.Teksts =
        TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts)) + piedeva;
    r.Fokuss = fokuss;
    return r;
}

} // namespace

// ---- goods of a line

int PiesaistitSertifikatu(db::Connection& c, int prece, int nodala, const QDate& datums,
                          const QString& nelegaliz, double sakDaudzums, bool arAtlikumu, bool fifo) {
    // Certificates come from three kinds of document that bring goods into the department; for
    // transfers the receiving department counts. UNION drops duplicates, so each batch is weighed
    // once. Newest simply means the highest certificate key.
    std::vector<int> kandidati;
    {
        db::Query q(c,
                    QStringLiteral(
                        "SELECT S FROM (SELECT L.ISSERTIF AS S FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                        "L.ISPAVADZ WHERE L.ISPRECE = :P AND H.ISNODALA = :N UNION SELECT L.ISSERTIF FROM "
                        "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P AND "
                        "H.ISNODALAUZ = :N UNION SELECT L.ISSERTIF FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON "
                        "H.ISN = L.ISPRATLPAV WHERE L.ISPRECE = :P AND H.ISNODALA = :N) WHERE S IS NOT NULL "
                        "ORDER BY S DESC"));
        q.setParam(u"P", prece);
        q.setParam(u"N", nodala);
        for (q.open(); !q.eof(); q.next())
            kandidati.push_back(q.field(0).asInt());
    }
    // The keys are in descending order, so if the first is not positive, none is.
    if (kandidati.empty() || kandidati.front() <= 0) return 0;
    if (!arAtlikumu) return kandidati.front();
    if (fifo) {
        // walking from the newest, the stock is used up batch by batch: the oldest batch that
        // the stock still reaches is where the next sale comes from
        double vajag = TekosaisAtlikums(c, prece, nodala, nelegaliz) + sakDaudzums;
        // With stock 12 and batches of 5, 4 and 10 from the newest, 12 falls to 7, then to 3, and
        // the third batch covers that and is chosen. If the batches run out first, the oldest one
        // stays.
        int s = kandidati.front();
        for (const int k : kandidati) {
            s = k;
            const double atl = ZovadeAtlikumsSertifProc(c, nullptr, prece, nodala, k, datums);
            if (atl >= vajag) break;
            vajag -= atl;
        }
        return s;
    }
    // Without FIFO the first batch holding anything wins; when all are empty the newest is still
    // returned, so the line gets a certificate.
    for (const int k : kandidati)
        if (ZovadeAtlikumsSertifProc(c, nullptr, prece, nodala, k, datums) > 0) return k;
    return kandidati.front();
}

// The order matters: the client's flags settle the VAT rate, and both the rate and the VAT-free
// choice then feed the price calculation. A missing client counts as an ordinary taxed one, while
// missing goods throw.
RindasPrece IestatitRindasPreci(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int prece,
                                const RindasPrecesKonteksts& k) {
    RindasPrece r;
    db::Query kl(c,
                 QStringLiteral("SELECT NAVAPGRNOD, NAVAPGRNOD2, SPECPVNLIKME FROM N_KLIENT WHERE ISN = :K"));
    kl.setParam(u"K", k.Klients);
    kl.open();
    const QString nav1 = kl.eof() ? QString() : kl.field(0).asString().trimmed();
    const QString nav2 = kl.eof() ? QString() : kl.field(1).asString().trimmed();
    // -1 stands for no rate of the client's own, so that a true rate of 0 remains usable.
    const double specLikme = kl.eof() || kl.field(2).isNull() ? -1 : kl.field(2).asDouble();
    kl.close();

    db::Query g(c,
                QStringLiteral("SELECT ARTIKULS, GNOS, NODOKLIS, ISSERTIF1, SKKASTE, PAKALPOJ, PVN_REVERSS "
                               "FROM N_KLPREC WHERE ISN = :P"));
    g.setParam(u"P", prece);
    g.open();
    if (g.eof()) throw core::Error(QStringLiteral("Prece nav atrasta: ") + QString::number(prece));
    r.Artikuls = g.field(0).asString();
    r.Nosaukums = g.field(1).asString();
    const double precesLikme = g.field(2).asDouble();
    const int sert1 = g.field(3).asInt();
    r.SkKaste = g.field(4).asDouble();
    r.Pakalpoj = g.field(5).asString().trimmed();
    r.PvnReverss = g.field(6).asInt();
    g.close();

    // The client pays VAT only while both exemption flags are empty or F; any other value in
    // either one makes the rate 0.
    const bool maksaPVN =
        (nav1.isEmpty() || nav1 == QLatin1String("F")) && (nav2.isEmpty() || nav2 == QLatin1String("F"));
    if (maksaPVN) {
        r.Nodoklis = core::sameMoney(specLikme, -1) ? precesLikme : specLikme;
    } else {
        r.Nodoklis = 0;
        // The rate is 0 in either case; a second flag of T only stops the exemption itself from
        // asking for VAT-free prices.
        r.BezPVN = nav2 != QLatin1String("T");
    }
    // A certificate key above 10 on the goods card overrides the batches; with any other value the
    // batches are searched.
    r.Sertifikats = sert1 > 10 ? sert1
                               : PiesaistitSertifikatu(c, prece, k.Nodala, k.Datums, k.Nelegaliz,
                                                       k.SakDaudzums, k.SertAtlikums, k.SertFifo);
    // The quantity of the line being edited is already out of stock, so it is added back: 3 left
    // plus 2 on the line shows 5.
    if (k.RaditAtlikumu) {
        r.Atlikums = TekosaisAtlikums(c, prece, k.Nodala, k.Nelegaliz) + k.SakDaudzums;
        r.AtlikumsKopa = TekosaisAtlikums(c, prece, k.Nodala, QStringLiteral("K")) + k.SakDaudzums;
    }

    TN_KlprecInfo info(c, l, f, prece);
    info.ISKLIENT = k.Klients;
    info.KLIENTNODALAFLAG = 1;
    info.ISNODALA = k.Nodala;
    // The price list is written straight into the result, so r must outlive the calculation; the
    // other results are read only after Cena() has run.
    info.CenuSaraksts = &r.Cenas;
    // The current price is passed with VAT and discount applied: 10.00 at 21 % with -10 % gives
    // 10.89.
    info.PasreizejaCena = k.Cena * (1 + r.Nodoklis / 100) * (1 + k.Atlaide / 100);
    info.NoklAtlaide = k.Atlaide;
    info.DATUMS = k.Datums.startOfDay();
    info.ArPaskaidrojumu = true;
    // The option cancels only the clerk's tick; a client exempt from VAT keeps VAT-free prices.
    info.BezPVN = r.BezPVN || (k.CenaBezPVN && !k.XCenaArPVN);
    r.Cena = info.Cena();
    r.Atlaide = info.Atlaide;
    r.Indekss = info.CenasRinda;
    r.SpecCena = info.SpecCena;
    return r;
}

double CitoIzmaksuPVNLikme(db::Connection& c, qint64 pavadzime, int klients, bool valstsNodeva,
                           double noklusetaLikme) {
    if (valstsNodeva) return 0;
    // The lowest key counts as the first line. Its rate is used even when it is 0, so the client's
    // rate matters only for a waybill without lines.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 NODOKLIS FROM O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN"));
    q.setParam(u"P", pavadzime);
    q.open();
    if (!q.eof()) return q.field(0).asDouble();
    const db::Value spec = db::scalarValue(
        c, QStringLiteral("SELECT SPECPVNLIKME FROM N_KLIENT WHERE ISN = :K"), {{"K", klients}});
    if (!spec.isNull() && !core::sameMoney(spec.toDouble(), -1)) return spec.toDouble();
    return noklusetaLikme;
}

double CitasIzmaksasNoProcenta(db::Connection& c, qint64 pavadzime, double procents) {
    // The sum takes CENA times quantity, without VAT and without the lines' discounts; with no
    // lines it is 0. For example, 250.00 at 3 % gives 7.50.
    const double summa =
        db::scalar<double>(c, QStringLiteral("SELECT SUM(CENA * DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT = :P"),
                           {{"P", pavadzime}}, 0);
    return core::roundMoney(summa / 100 * procents);
}

// ---- article field

ArtikulaTeksts IzjauktArtikulu(db::Connection& c, const QString& teksts, const QString& svaraPrefikss) {
    ArtikulaTeksts a;
    a.Artikuls = teksts;
    const qsizetype zv = teksts.indexOf(QLatin1Char('*'));
    // A star at either end is a search wildcard, so only an inner one can separate a quantity:
    // "3*ABC" gives 3 and ABC, while "AB*C" stays whole. Text with such a star never reaches the
    // weighed-code branch.
    if (zv >= 0 && !teksts.startsWith(QLatin1Char('*')) && !teksts.endsWith(QLatin1Char('*'))) {
        // a quantity that is no number leaves the text to the search as typed
        if (const std::optional<double> d = core::parseNumber(teksts.left(zv))) {
            a.Daudzums = *d;
            a.Artikuls = teksts.mid(zv + 1);
        }
        return a;
    }
    if (svaraPrefikss.isEmpty() || !teksts.startsWith(svaraPrefikss)) return a;
    db::Query q(c, QStringLiteral("SELECT FIRST 1 DEK_ART_SAK, DEK_ART_GAR, DEK_DAUDZ_SAK, DEK_DAUDZ_GAR, "
                                  "DEK_DECIMALZ FROM N_ISI2"));
    q.open();
    if (q.eof()) return a;
    const int artSak = q.field(0).asInt(), artGar = q.field(1).asInt(), dSak = q.field(2).asInt(),
              dGar = q.field(3).asInt(), dec = q.field(4).asInt();
    // Positions count from 1; a setting below that means the weighed code is not configured, and
    // the text goes to the search unchanged.
    if (artSak < 1 || artGar < 1 || dSak < 1 || dGar <= 0) return a;
    const QString dTeksts = teksts.mid(dSak - 1, dGar);
    const std::optional<double> d = core::parseNumber(dTeksts);
    if (!d) throw core::Error(QStringLiteral("Svara svītrkodā daudzums nav skaitlis: ") + dTeksts);
    // With the quantity at position 8, length 5 and 3 decimals, "2112345012507" yields "01250",
    // that is 1.25; an article at position 3, length 5 is "12345".
    a.Daudzums = dec > 0 ? *d / std::pow(10.0, dec) : *d;
    a.Artikuls = teksts.mid(artSak - 1, artGar);
    return a;
}

// The steps run from the most exact to the broadest and stop at the first that finds something.
// Several goods may come back, in key order, and an empty list means nothing matched.
ArtikulaAtrasts MekletArtikulu(db::Connection& c, const QString& artikuls, bool tikai1Artikuls) {
    ArtikulaAtrasts r;
    int sert = 0;
    if (const int p = SertifikatiPrecei(c, artikuls, sert); p > 0) {
        r.Preces.push_back(p);
        r.Sertifikats = sert;
        return r;
    }
    const QString liels = artikuls.toUpper();
    const bool zvaigzne = liels.startsWith(QLatin1Char('*')) || liels.endsWith(QLatin1Char('*'));
    QString ar = liels.left(25), ar7 = liels.left(50);
    QString kur;
    const QStringList seši = {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"};
    // Builds the test over all seven article columns; the first six share one parameter, the
    // seventh has its own because its text may be longer.
    const auto visi = [&](const QString& op, const QString& op7) {
        QStringList d;
        for (const QString& k : seši)
            d << QStringLiteral("UPPER(%1) %2 :A").arg(k, op);
        d << QStringLiteral("UPPER(ARTIKULS7) %1 :A7").arg(op7);
        return d;
    };
    if (tikai1Artikuls) {
        // Once a star at either end marks a pattern, every star in it becomes a wildcard: "*AB*C"
        // searches for "%AB%C".
        if (zvaigzne) ar.replace(QLatin1Char('*'), QLatin1Char('%'));
        kur = zvaigzne ? QStringLiteral("UPPER(ARTIKULS) LIKE :A") : QStringLiteral("UPPER(ARTIKULS) = :A");
    } else if (zvaigzne) {
        ar.replace(QLatin1Char('*'), QLatin1Char('%'));
        ar7.replace(QLatin1Char('*'), QLatin1Char('%'));
        QStringList d = visi(QStringLiteral("LIKE"), QStringLiteral("LIKE"));
        d << QStringLiteral("UPPER(ARTIKULI_N) LIKE :A7");
        kur = d.join(QStringLiteral(" OR "));
    } else if (liels.endsWith(QLatin1Char('_'))) {
        // SIMILAR TO reads the text as an SQL pattern, where the final underscore stands for
        // exactly one character. Other special characters count too, so a typed text can be an
        // invalid pattern.
        QStringList d = visi(QStringLiteral("SIMILAR TO"), QStringLiteral("SIMILAR TO"));
        d << QStringLiteral("UPPER(ARTIKULI_N) SIMILAR TO :A7");
        kur = d.join(QStringLiteral(" OR "));
    } else {
        QStringList d = visi(QStringLiteral("="), QStringLiteral("="));
        d << QStringLiteral("UPPER(ARTIKULI_N) CONTAINING :AN");
        kur = d.join(QStringLiteral(" OR "));
    }
    // A database error here usually has its cause in the typed text, so the message is rebuilt to
    // show that text first.
    try {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ") + kur +
                           QStringLiteral(" ORDER BY ISN"));
        q.setParam(u"A", ar);
        // Which parameters exist depends on the branch taken above, so these two are bound only
        // when the condition names them.
        if (kur.contains(QLatin1String(":A7"))) q.setParam(u"A7", ar7);
        if (kur.contains(QLatin1String(":AN"))) q.setParam(u"AN", liels);
        for (q.open(); !q.eof(); q.next())
            r.Preces.push_back(q.field(0).asInt());
    } catch (const core::Error& e) {
        throw core::Error(QStringLiteral("Artikula paraugs nav derīgs: ") + artikuls + QLatin1Char('\n') +
                          e.message());
    }
    if (!r.Preces.empty()) return r;
    // Pack barcodes are compared as typed, without upper-casing. Filling KastesKods tells the
    // caller that a pack, not a single article, was matched.
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE EAN_KASTE = :K OR EAN_KASTELIELA = :K OR "
                                  "EAN_PALETE = :K ORDER BY ISN"));
    q.setParam(u"K", artikuls.left(30));
    for (q.open(); !q.eof(); q.next())
        r.Preces.push_back(q.field(0).asInt());
    if (!r.Preces.empty()) r.KastesKods = artikuls;
    return r;
}

// Each pass covers all rows before the next begins, so an exact article far down beats a name that
// merely starts with the text higher up. Empty text matches an empty article first, otherwise the
// first row.
int AtraRindasMeklesana(const std::vector<RindasAtslegas>& rindas, const QString& teksts) {
    const auto atrast = [&](auto der) {
        for (size_t i = 0; i < rindas.size(); ++i)
            if (der(rindas[i])) return int(i);
        return -1;
    };
    int i =
        atrast([&](const RindasAtslegas& r) { return r.Artikuls.compare(teksts, Qt::CaseInsensitive) == 0; });
    if (i < 0)
        i = atrast(
            [&](const RindasAtslegas& r) { return r.Artikuls7.compare(teksts, Qt::CaseInsensitive) == 0; });
    if (i < 0)
        i = atrast([&](const RindasAtslegas& r) { return r.Prece.startsWith(teksts, Qt::CaseInsensitive); });
    return i;
}

QString KopijasCenasTeksts(double cena, double nodoklis) {
    // Rounding to 7 decimals removes multiplication noise, and the general format then drops
    // trailing zeros: 1.5 at 21 % shows as 1.815 with the locale's decimal sign.
    const double v = std::round(cena * (1 + nodoklis / 100) * 1e7) / 1e7;
    return QLocale().toString(v, 'g', 15);
}

// ---- line check

double TiklaAtlaide(db::Connection& c, int prece, double x,
                    const std::function<bool(const QString&)>& jautat) {
    if (std::fabs(x) < 0.01) return x;
    db::Query q(c, QStringLiteral("SELECT ATLAID_11, ATLAID_12, ATLAID_13, ATLAID_14, ATLAID_21, ATLAID_22, "
                                  "ATLAID_23, ATLAID_24 FROM N_KLPREC WHERE ISN = :P"));
    q.setParam(u"P", prece);
    q.open();
    if (q.eof()) return x;
    // The first four values are thresholds going down from the smallest discount, the last four
    // the network discount for each step.
    double a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = q.field(i).asDouble();
    // With thresholds -5, -10, -15, -20 and discounts -3, -6, -9, -12, a line at -7 gets -3 and
    // one at exactly -10 gets -6. Anything that fits no step leaves 0.
    double r = 0;
    if (std::fabs(a[0]) < 0.01)
        r = x;
    else if (x > a[0] + 0.01 && x < 0)
        r = 0;
    else if (a[1] + 0.01 < x && x <= a[0])
        r = a[4];
    else if (a[2] + 0.01 < x && x <= a[1])
        r = a[5];
    else if (a[3] + 0.01 < x && x <= a[2])
        r = a[6];
    else if (x <= a[3])
        r = a[7];
    // The question is asked only when a network discount exists and differs from the typed one.
    // Without a question handler the typed discount stays.
    if (std::fabs(x - r) > 0.01 && std::fabs(r) > 0.01) {
        const QString j = QString::asprintf("Vai pielietot tīkla atlaidi ? \nTekošā atlaide :%6.2f \nTīkla "
                                            "atlaide :%6.2f",
                                            x, r);
        return jautat && jautat(j) ? r : x;
    }
    return x;
}

RindasSkaitlis LasitRindasSkaitli(const QString& lauks, const QString& teksts) {
    RindasSkaitlis r;
    const QString t = teksts.trimmed();
    // Empty is not an error here, since some fields may stay blank; a caller that needs a number
    // must test Vertiba itself, as the price check does.
    if (t.isEmpty()) return r;
    // The range test below is written as a negated "within limit" so that a NaN, which fails every
    // comparison, is refused too.
    const std::optional<double> v = core::parseNumber(t);
    if (!v)
        r.Kluda = QStringLiteral("Laukā \"%1\" nav skaitlis: %2").arg(lauks, t);
    else if (!(std::fabs(*v) <= RindasSkaitlaRobeza))
        r.Kluda = QStringLiteral("Laukā \"%1\" skaitlis ir ārpus pieļaujamām robežām: %2").arg(lauks, t);
    else
        r.Vertiba = *v;
    return r;
}

int RindasKomentaraGarums(db::Connection& c) {
    // FIRST 0 fetches no rows; only the column description is needed, so the length follows the
    // database definition.
    db::Query q(c, QStringLiteral("SELECT FIRST 0 PRECKOMENT FROM O_PRCOUT"));
    q.open();
    return q.fieldSize(0);
}

// The first failed test ends the check, so cheap tests on the entered data come before those
// needing goods, stock or debt. Changes to r are made along the way and remain after a rejection:
// a discount may already be 0, the price converted or the quantity raised. The caller must
// therefore take r back in either case.
KontrolesRezultats ParbauditRindu(db::Connection& c, RindasKontrolesDati& r, ParadaStavoklis& p,
                                  const RindasKontrolesSaites& s) {
    // -1 marks figures not yet read. The balance is stored less the waybill's total shown at that
    // moment, because later checks add the current total again; otherwise this waybill would count
    // twice.
    if (p.MaxParads == -1) {
        p.MaxParads = db::scalar<double>(c, QStringLiteral("SELECT MAXPARADS FROM N_KLIENT WHERE ISN = :K"),
                                         {{"K", r.Klients}}, 0);
        if (p.MaxParads > 0.000001)
            p.Parads =
                KlientaBilance(c, r.Klients, false, false, db::Condition(), r.Datums.startOfDay()) - r.Kopa;
    }
    if (r.Prece == 0)
        return irNoraidit("Parcenosana", "InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!", {},
                          QStringLiteral("PrIzvele"));
    if (r.Daudzums == 0)
        return irNoraidit("Parcenosana", "InsertInParcenosana2", "Nav ievadīts daudzums !!!", {},
                          QStringLiteral("DAUDZUMS"));
    if (!DienaNavBloketa(c, r.Datums))
        return irNoraidit("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    if (r.Blokets)
        return irNoraidit("o_parpav", "MakePavadzKontrole6",
                          "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!");
    if (r.Pavadzime == 0)
        return irNoraidit("o_pavadz", "NoXLSfaila1Click2", "Nav izveidota pavadzīmes galva !!!", {},
                          QStringLiteral("DAUDZUMS"));

    // The goods row stays open through most of the check, since later steps read further columns
    // from it.
    db::Query g(c, QStringLiteral("SELECT * FROM N_KLPREC WHERE ISN = :P"));
    g.setParam(u"P", r.Prece);
    g.open();
    if (g.eof())
        return irNoraidit("Parcenosana", "InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!");
    const auto gt = [&](const QString& k) { return g.field(k).asString().trimmed(); };
    if (gt(QStringLiteral("NEAKTIVA_PARD")) == QLatin1String("T"))
        return irNoraidit("Izrakstisana", "ParbZovadeDatus1", "Prece ir bloķēta pārdošanai !!!");
    if (r.Atlaide != 0 && r.AtlaideNullei && !r.PardCenaSar) {
        const int nr = db::scalar<int>(c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :N"),
                                       {{"N", r.Nodala}}, 0);
        // Price numbers up to 1 use the column without a number, 2 to 16 the numbered ones; above
        // 16 the discount is left alone.
        const QString kol = nr <= 1 ? QStringLiteral("PRCNEDOTATL") : QStringLiteral("PRCNEDOTATL%1").arg(nr);
        if (nr <= 16 && gt(kol) == QLatin1String("T")) r.Atlaide = 0;
    }
    if (gt(QStringLiteral("PAKALPOJ")) != QLatin1String("T")) {
        // The edited line's old quantity is given back first: with 3 in stock and 2 on the line,
        // raising it to 5 passes and 6 is refused.
        const double ir =
            TekosaisAtlikums(c, r.Prece, r.Nodala, r.AtlikumsKopa ? QStringLiteral("K") : r.Nelegaliz) +
            r.SakDaudzums;
        if (ir - r.Daudzums < -0.0001)
            return irNoraidit("o_parpav", "ParbZovadeDatus2",
                              "Atlikumā nav tik daudz preču !!! Esošais atlikums ",
                              QString::asprintf("%10.2f", ir));
    }
    // The batch test needs the setting and applies only to new lines with a positive quantity and
    // a certificate other than the goods card's own; returns and edits skip it.
    if (r.Daudzums > 0 && r.Sertifikats > 10 && r.Sertifikats != g.field(u"ISSERTIF1").asInt() && r.Jauna &&
        irTeksts(c, QStringLiteral("SELECT FIRST 1 ISISERTARATLIK FROM N_ISI2"), {}) == QLatin1String("T")) {
        const double ir = ZovadeAtlikumsSertifProc(c, nullptr, r.Prece, r.Nodala, r.Sertifikats, r.Sodien);
        if (ir - r.Daudzums < 0)
            return irNoraidit("o_parpav", "ParbZovadeDatus3",
                              "Atlikumā nav tik daudz dotā sertifikāta. Esošais atlikums ",
                              QString::number(ir, 'f', 2));
    }
    // The comment joins the drop-down at once, even if a later step rejects the line, so the clerk
    // can pick it again.
    if (s.Komentari && !r.Komentars.isEmpty() && !s.Komentari->contains(r.Komentars))
        s.Komentari->append(r.Komentars);

    QString teksts = r.CenasTeksts.trimmed();
    // A price picked from the list carries its name and key: "12.10 <Retail|45>" leaves 12.10 as
    // the price and, on a new line, 45 as CenaId. If the closing bracket is missing, the key runs
    // to the end.
    if (teksts.contains(QLatin1Char('<'))) {
        if (r.Jauna && teksts.contains(QLatin1Char('|'))) {
            const qsizetype a = teksts.indexOf(QLatin1Char('|'));
            const qsizetype b = teksts.indexOf(QLatin1Char('>'), a);
            r.CenaId = teksts.mid(a + 1, b < 0 ? -1 : b - a - 1);
        }
        teksts = teksts.left(teksts.indexOf(QLatin1Char('<'))).trimmed();
    }
    RindasSkaitlis cena = LasitRindasSkaitli(QStringLiteral("Cena"), teksts);
    // The number reader accepts an empty text, but a line cannot do without a price, so empty
    // becomes an error here.
    if (cena.Kluda.isEmpty() && !cena.Vertiba) cena.Kluda = QStringLiteral("Laukā \"Cena\" nav skaitlis: ");
    // goods taken back are a negative quantity at their positive price: a negative price is a slip
    if (cena.Vertiba && *cena.Vertiba < 0)
        cena.Kluda = QStringLiteral("Laukā \"Cena\" nedrīkst būt negatīvs skaitlis: ") + teksts;
    if (!cena.Kluda.isEmpty()) {
        KontrolesRezultats k;
        k.Rezultats = -1;
        k.Teksts = cena.Kluda;
        k.Fokuss = QStringLiteral("CenuIzvele");
        return k;
    }
    // From here on the price is without VAT: 12.10 at 21 % becomes 10.00. The debt and
    // minimum-price tests below add VAT back.
    r.Cena = r.CenaBezPVN ? *cena.Vertiba : *cena.Vertiba / (1 + r.Nodoklis / 100);
    // Only a new line is converted, as an edited one already holds its converted price. The
    // waybill's own rate comes before the day's rate, and a rate of 0 leaves the price as it is.
    if (r.CenaValuta && r.Jauna) {
        const double kurss = r.ValKurss > 0 ? r.ValKurss : ValutasKurss(c, r.Valuta, r.Datums);
        if (kurss != 0 && kurss != 1) r.Cena *= kurss;
    }

    // With limit 1000, other debt 700 and waybill total 200, a new line of 121 makes 1021 and is
    // refused; raising a line from 100 to 121 adds 21, and 921 passes. A limit of 0 means none.
    if (p.MaxParads > 0.000001) {
        const double summa = r.Cena * r.Daudzums * (1 + r.Nodoklis / 100) * (1 + r.Atlaide / 100);
        // an edited line adds only its rise over the amount it had when the edit began
        const double pieaug = r.Jauna ? summa : summa - r.SakSumma;
        const double salidz = r.Kopa + p.Parads + pieaug;
        if (salidz > p.MaxParads) {
            KontrolesRezultats k;
            k.Rezultats = -1;
            k.Teksts =
                QString::asprintf("Klients pārsniedzis maksimālo parāda summu. %10.2f Pavadzīmi nedrīkst "
                                  "izrakstīt !!!\n Tekošais parāds ir %10.2f",
                                  core::roundMoney(p.MaxParads), core::roundMoney(salidz));
            return k;
        }
    }
    if (!r.VarZemMinCen && g.field(u"MINCENA").asDouble() != 0) {
        const double min = g.field(u"MINCENA").asDouble();
        // The flag decides what MINCENA means: with 0 it is the lowest price with VAT after
        // discount, with half a cent of tolerance; with 1 it is the deepest discount, so -15
        // against -10 is refused. Other values switch the test off.
        const int flag = int(g.field(u"MINCENFLAG").asDouble());
        const bool zem = flag == 0   ? r.Cena * (1 + r.Atlaide / 100) * (1 + r.Nodoklis / 100) + 0.005 < min
                         : flag == 1 ? r.Atlaide < min
                                     : false;
        if (zem)
            return irNoraidit(
                "Pasutijumi", "btSavePRClick5",
                "Preci nedrīks tirgot zemāk par minimālo pārdošanas cenu / maksimālo atlaidi !!!");
    }
    if (r.Jauna && r.MaxGarums > 0) {
        // Counts saved lines only, so the warning comes when the new line would go past the limit;
        // it does not stop the check.
        const int skaits = db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", r.Pavadzime}}, 0);
        if (skaits >= r.MaxGarums && s.zinojums)
            s.zinojums(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ParbZovadeDatus4"),
                                     QStringLiteral("Pavadzīmes garums pārsniedz maksimāli iestādīto !!!")));
    }
    const QString pilnas =
        irTeksts(c, QStringLiteral("SELECT PRGRUPPILNKAST FROM N_KLIENT WHERE ISN = :K"), {{"K", r.Klients}});
    // The client's goods groups are stored between bars, as in "|3|11|"; searching with both bars
    // keeps group 1 from matching 11.
    const double kaste = g.field(u"SKKASTE").asDouble();
    if (kaste > 0 && pilnas.contains(QStringLiteral("|%1|").arg(g.field(u"ISPRGRUPA").asInt())) &&
        std::fabs(r.Daudzums - std::floor(r.Daudzums / kaste) * kaste) > 0.001) {
        // Rounds up to full boxes: 14 in boxes of 6 becomes 18. The line is still rejected so the
        // clerk sees the new quantity, and 18 passes this test next time.
        r.Daudzums = std::ceil(r.Daudzums / kaste) * kaste;
        return irNoraidit(
            "Pasutijumi", "btSavePRClick4",
            "Šo preci atļauts tirgot šim klientam tikai pilnās kastēs, daudzums tiks mainīts, lūdzu "
            "to apstiprinat !!!",
            {}, QStringLiteral("DAUDZUMS"));
    }
    g.close();
    // Asked last, so the clerk answers the discount question only for a line that has passed
    // everything else.
    r.Atlaide = TiklaAtlaide(c, r.Prece, r.Atlaide, s.jautat);
    return {};
}

std::optional<double> UzcenojumaProcents(const QString& cenasTeksts, bool cenaBezPVN, double nodoklis,
                                         double iepCena) {
    // Example: "12.10 <Retail" at 21 % VAT is 10.00 without VAT, which over a purchase price of
    // 8.00 is a markup of 25 %. A purchase price of 0 or less gives no result, as there is nothing
    // to divide by.
    QString t = cenasTeksts;
    if (const qsizetype i = t.indexOf(QLatin1Char('<')); i >= 0) t.truncate(i);
    std::optional<double> cena = core::parseNumber(t.trimmed());
    if (!cena || iepCena <= 0) return std::nullopt;
    if (!cenaBezPVN) *cena /= 1 + nodoklis / 100;
    return (*cena / iepCena - 1) * 100;
}
