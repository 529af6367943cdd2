/*
 * Checks, prices, writes and deletes the lines of an order and records each kind of change in the
 * operation log. PasutRindasKontrole corrects and prices a line in place; PasutSaglabatRindu then
 * writes it, with kit components and deposit packaging, without repeating those checks, so the
 * check has to run first. The operations on an order read its header through prGalva, so lock,
 * day, client and department come from the database and not from the screen. Direct writes sit in
 * a db::SaveScope and their log rows follow the commit, so a change that was rolled back leaves no
 * log row.
 */
#include "documents/pasutijumi/PasutRindas.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <cmath>
#include <vector>

namespace {

QString prTulkot(const char* forma, const char* atslega, const QString& teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), teksts);
}

QString prSkaitlis(double v, const char16_t* maska = u"0.00") {
    return core::formatFloat(maska, v);
}

// An invalid time is stored as null; PasutRindaNo does the reverse when it reads a line.
db::Value prLaiks(const QDateTime& t) {
    return t.isValid() ? db::Value(t) : db::Value();
}

// The order as its lines' checks and writes read it.
struct PrGalva {
    // Stays false when the order has no row. The other members then hold their defaults, which
    // look like an unlocked order without a client, so this flag has to be tested wherever that
    // matters.
    bool ir = false;
    bool bloks = false, sortimentsPiegad = false;
    int klients = 0, strv = 0, agents = 0, veids = 0, nodala = 0;
    QString klientaNos, numurs, nelegaliz;
    QDate datums;
    QDateTime datPiegade;
    double piecenoj = 0;
};

PrGalva prGalva(db::Connection& c, int pasutijums) {
    // The left join keeps the header even if its client row is gone. Fields are read by position
    // below, so a new column belongs at the end of the list.
    db::Query q(c, QStringLiteral("SELECT H.PZ_BLOK, H.SORTIM_PIEGAD, H.ISKLIENT, H.ISKLSTRV, H.ISAGENTS, "
                                  "H.PIEGADPIRCEJS, H.ISNODALA, K.GNOS, H.NR_PAVADZ, H.NELEGALIZ, H.DATUMS, "
                                  "H.DAT_PIEGADE, H.PIECENOJ FROM O_PASPAV H LEFT JOIN N_KLIENT K ON K.ISN = "
                                  "H.ISKLIENT WHERE H.ISN = :ISN"));
    q.setParam(u"ISN", pasutijums);
    q.open();
    PrGalva g;
    if (q.eof()) return g;
    g.ir = true;
    g.bloks = q.field(0).asString().trimmed() == u"T";
    g.sortimentsPiegad = q.field(1).asString().trimmed() == u"T";
    g.klients = q.field(2).asInt();
    g.strv = q.field(3).asInt();
    g.agents = q.field(4).asInt();
    g.veids = q.field(5).asInt();
    g.nodala = q.field(6).asInt();
    g.klientaNos = q.field(7).asString();
    g.numurs = q.field(8).asString();
    g.nelegaliz = q.field(9).asString().trimmed();
    g.datums = q.field(10).asDate();
    g.datPiegade = q.field(11).isNull() ? QDateTime() : q.field(11).asDateTime();
    g.piecenoj = q.field(12).asDouble();
    return g;
}

// True when the setting lets orders on a locked day be changed. Callers ask only after
// DienaNavBloketa has answered no, which spares this query on open days.
bool prBlokDienasAtlautas(db::Connection& c) {
    return db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 LAUTPASUTBLOKDAT FROM N_ISI2")).trimmed() ==
           u"T";
}

// The goods columns the line checks read.
struct PrPrece {
    // False for a key without a goods row; the zero limits then switch off the minimum, maximum,
    // box and lowest-price checks.
    bool ir = false;
    QString artikuls, komplekti;
    bool neaktiva = false, komplNelikt = false;
    double minPasut = 0, maxPasut = 0, skKaste = 0, minCena = 0, taraDaudzums = 0;
    int minCenFlag = 0, grupa = 0, piegadatajs = 0, tara = 0;
};

PrPrece prPrece(db::Connection& c, int prece) {
    // Read by position, so the indexes below have to follow any change in this list.
    db::Query q(c, QStringLiteral("SELECT ARTIKULS, NEAKTIVA, MIN_PASUT, MAX_PASUT, SKKASTE, MINCENA, "
                                  "MINCENFLAG, ISPRGRUPA, ISPRKLIENT, ISDEPOZITATARA, DEPOZITATARADAUDZUMS, "
                                  "KOMPLEKTI, KOMPLNELIKT FROM N_KLPREC WHERE ISN = :ISN"));
    q.setParam(u"ISN", prece);
    q.open();
    PrPrece p;
    if (q.eof()) return p;
    p.ir = true;
    p.artikuls = q.field(0).asString();
    p.neaktiva = q.field(1).asString().trimmed() == u"T";
    p.minPasut = q.field(2).asDouble();
    p.maxPasut = q.field(3).asDouble();
    p.skKaste = q.field(4).asDouble();
    p.minCena = q.field(5).asDouble();
    p.minCenFlag = q.field(6).asInt();
    p.grupa = q.field(7).asInt();
    p.piegadatajs = q.field(8).asInt();
    p.tara = q.field(9).asInt();
    p.taraDaudzums = q.field(10).asDouble();
    p.komplekti = q.field(11).asString();
    p.komplNelikt = q.field(12).asString().trimmed() == u"T";
    return p;
}

// One component of a kit text "|key|quantity|price with VAT|…".
struct PrKomponente {
    int prece = 0;
    double daudzums = 0, cenaArPvn = 0;
};

// The whole kit text read before anything is written: a component whose key or quantity is no number
// refuses the kit; blank lines are no components.
std::optional<std::vector<PrKomponente>> prKomplekts(const QString& teksts) {
    std::vector<PrKomponente> r;
    for (const QString& rinda : teksts.split(QLatin1Char('\n'))) {
        // The text may have come with CR LF line ends; the split removes only the LF.
        const QString t = QString(rinda).remove(QLatin1Char('\r'));
        if (t.trimmed().isEmpty()) continue;
        // The first character is the leading bar: |120|2|3.50| becomes 120, 2, 3.50 and an empty
        // last part, which is not read.
        const QStringList d = t.mid(1).split(QLatin1Char('|'));
        if (d.size() < 2) return std::nullopt;
        bool ok1 = false;
        const int prece = d[0].trimmed().toInt(&ok1);
        const std::optional<double> daudz = core::parseNumber(d[1].trimmed());
        if (!ok1 || prece <= 0 || !daudz) return std::nullopt;
        PrKomponente k;
        k.prece = prece;
        k.daudzums = *daudz;
        // The price is optional: a missing or unreadable one counts as 0, while a bad key or
        // quantity refuses the whole kit.
        if (d.size() > 2) k.cenaArPvn = core::parseNumber(d[2].trimmed()).value_or(0);
        r.push_back(k);
    }
    // An empty list is a valid answer for a text of blank lines only and differs from nullopt,
    // which means a refused kit.
    return r;
}

// The single column list from which both the INSERT and the UPDATE are built. Each name is also
// its parameter's name, so a column added here needs the same key in prParametri. ISN is left out:
// the insert gets it back from the database and the update uses it only in the condition.
const char* const prKolonnas[] = {"ISPASPAV",        "ISPRECE",     "ARTIKULA_NR", "DAUDZUMS",
                                  "APSTIPRIN_DAUDZ", "ATKR_DAUDZ",  "CENA",        "ATLAIDE",
                                  "NODOKLIS",        "VALUTA",      "ISSERTIF",    "ISPRECAGENTS",
                                  "PIEZIMES",        "PIEZIMES_OK", "NELEGALIZ",   "VARAIZVIETOT",
                                  "STATUS",          "TERMINS",     "DAT_PIEGADE", "DAT_PASUTITS_PIEGADAT",
                                  "IEVDAT",          "IEVKODS",     "EDITDAT",     "EDITKODS"};

// The values for prKolonnas. Long texts are cut here and not in the writers, so the change list in
// PasutSaglabatRindu is made from the same cut values that are stored.
db::Params prParametri(int pasutijums, const PasutRinda& r) {
    return {{"ISPASPAV", pasutijums},
            {"ISPRECE", r.isprece},
            {"ARTIKULA_NR", r.artikulaNr},
            {"DAUDZUMS", r.daudzums},
            {"APSTIPRIN_DAUDZ", r.apstiprinDaudz},
            {"ATKR_DAUDZ", r.atkrDaudz},
            {"CENA", r.cena},
            {"ATLAIDE", r.atlaide},
            {"NODOKLIS", r.nodoklis},
            {"VALUTA", r.valuta.left(3)},
            {"ISSERTIF", r.issertif},
            {"ISPRECAGENTS", r.isprecAgents},
            {"PIEZIMES", r.piezimes.left(250)},
            {"PIEZIMES_OK", r.piezimesOk},
            {"NELEGALIZ", r.nelegaliz.left(1)},
            {"VARAIZVIETOT", r.varAizvietot.left(1)},
            {"STATUS", r.status},
            {"TERMINS", prLaiks(r.termins)},
            {"DAT_PIEGADE", prLaiks(r.datPiegade)},
            {"DAT_PASUTITS_PIEGADAT", prLaiks(r.datPasutitsPiegadat)},
            {"IEVDAT", prLaiks(r.ievDat)},
            {"IEVKODS", r.ievKods},
            {"EDITDAT", prLaiks(r.editDat)},
            {"EDITKODS", r.editKods}};
}

// Inserts one line and returns its new key. It opens no SaveScope of its own: the callers hold
// one, so several lines can succeed or fail together.
int prIevietot(db::Connection& c, int pasutijums, const PasutRinda& r) {
    QStringList k, v;
    for (const char* n : prKolonnas) {
        k << QString::fromLatin1(n);
        v << QLatin1Char(':') + QString::fromLatin1(n);
    }
    return int(db::insertReturning(c,
                                   QStringLiteral("INSERT INTO O_PASPRC (%1) VALUES (%2) RETURNING ISN")
                                       .arg(k.join(QStringLiteral(", ")), v.join(QStringLiteral(", "))),
                                   prParametri(pasutijums, r)));
}

// Writes each column of prKolonnas, changed or not, so `r` must be a complete line; a member left
// at its default would overwrite the stored value.
void prLabot(db::Connection& c, int pasutijums, const PasutRinda& r) {
    QStringList s;
    for (const char* n : prKolonnas)
        s << QString::fromLatin1(n) + QStringLiteral(" = :") + QString::fromLatin1(n);
    db::Query q(c,
                QStringLiteral("UPDATE O_PASPRC SET %1 WHERE ISN = :ISN").arg(s.join(QStringLiteral(", "))));
    q.setParams(prParametri(pasutijums, r));
    q.setParam(u"ISN", r.isn);
    q.exec();
}

// The note of a "J" log row. The article comes as a parameter because PasutRinda holds only the
// goods key.
QString prJPiezime(const QString& artikuls, const PasutRinda& r) {
    return QStringLiteral("Artikuls=") + artikuls + QStringLiteral(" Daudzums=") +
           prSkaitlis(r.daudzums, u"0.000") + QStringLiteral(" Apstiprin.Daudzums=") +
           prSkaitlis(r.apstiprinDaudz, u"0.000") + QStringLiteral(" Atkr.Daudzums=") +
           prSkaitlis(r.atkrDaudz, u"0.000") + QStringLiteral(" Cena=") + prSkaitlis(r.cena, u"0.000") +
           QStringLiteral(" Atlaide=") + prSkaitlis(r.atlaide, u"0.000") + QStringLiteral(" Issertif=") +
           QString::number(r.issertif);
}

// What the bulk operations need of a line, including the goods key and article that the log row
// wants after the line itself is deleted.
struct PrRinda {
    int isn = 0, prece = 0;
    double apstiprin = 0;
    QString artikuls;
};

// Collects the lines before returning, so callers can update or delete O_PASPRC rows in their loop
// with no cursor open over them.
std::vector<PrRinda> prRindas(db::Connection& c, int pasutijums) {
    db::Query q(c,
                QStringLiteral("SELECT R.ISN, R.ISPRECE, R.APSTIPRIN_DAUDZ, P.ARTIKULS FROM O_PASPRC R LEFT "
                               "JOIN N_KLPREC P ON P.ISN = R.ISPRECE WHERE R.ISPASPAV = :H ORDER BY R.ISN"));
    q.setParam(u"H", pasutijums);
    std::vector<PrRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble(), q.field(3).asString()});
    return r;
}

} // namespace

// Copies the record on which `d` stands into a plain line; `d` must contain all the columns named
// below. As prLabot writes complete lines, a column not copied here would be lost at the next
// save.
PasutRinda PasutRindaNo(db::DataSet& d) {
    PasutRinda r;
    // A null date becomes an invalid QDateTime, which prLaiks writes back as null.
    const auto laiks = [&d](const char16_t* n) {
        return d.field(n).isNull() ? QDateTime() : d.field(n).asDateTime();
    };
    r.isn = d.field(u"ISN").asInt();
    r.isprece = d.field(u"ISPRECE").asInt();
    r.artikulaNr = d.field(u"ARTIKULA_NR").asInt();
    r.issertif = d.field(u"ISSERTIF").asInt();
    r.isprecAgents = d.field(u"ISPRECAGENTS").asInt();
    r.piezimesOk = d.field(u"PIEZIMES_OK").asInt();
    r.status = d.field(u"STATUS").asInt();
    r.daudzums = d.field(u"DAUDZUMS").asDouble();
    r.apstiprinDaudz = d.field(u"APSTIPRIN_DAUDZ").asDouble();
    r.atkrDaudz = d.field(u"ATKR_DAUDZ").asDouble();
    r.cena = d.field(u"CENA").asDouble();
    r.atlaide = d.field(u"ATLAIDE").asDouble();
    r.nodoklis = d.field(u"NODOKLIS").asDouble();
    r.valuta = d.field(u"VALUTA").asString();
    r.nelegaliz = d.field(u"NELEGALIZ").asString();
    r.piezimes = d.field(u"PIEZIMES").asString();
    r.varAizvietot = d.field(u"VARAIZVIETOT").asString();
    r.termins = laiks(u"TERMINS");
    r.datPiegade = laiks(u"DAT_PIEGADE");
    r.datPasutitsPiegadat = laiks(u"DAT_PASUTITS_PIEGADAT");
    r.ievDat = laiks(u"IEVDAT");
    r.editDat = laiks(u"EDITDAT");
    r.ievKods = d.field(u"IEVKODS").asString();
    r.editKods = d.field(u"EDITKODS").asString();
    return r;
}

// Moves price and discount so that the amounts with VAT come out in whole cents. Price 1.234 at 21
// percent is 1.493 with VAT, rounded to 1.49, and goes back to about 1.2314 without VAT. For 3
// pieces the sum is 4.47; a discount of -10 percent is 0.447, rounded to 0.45, so the discount
// becomes about -10.07 and the line costs 4.02. A reduction is a negative percentage throughout.
std::pair<double, double> PasutKasesCena(double cena, double daudzums, double nodoklis, double atlaide) {
    const double k = 1 + nodoklis / 100;
    cena = core::roundMoney(cena * k) / k;
    const double f = k * (1 + atlaide / 100);
    const double g = cena * daudzums * k;
    if (f == 0 || f == 1 || cena == 0) {
        const double R = g * (1 + atlaide / 100);
        const double S = core::roundMoney(R);
        if (S != 0) atlaide = (1 - R / S) * 100;
    } else if (g != 0) {
        // Reached only with a sum other than 0, because the discount is worked out again by
        // dividing by it.
        const double r = core::roundMoney(-(atlaide * g / 100));
        atlaide = -100 * r / g;
    }
    return {cena, atlaide};
}

// Turns a quantity given in boxes into pieces: 3 boxes of 12 are 36. Goods without a box size
// above 0 keep the quantity as it was.
double PasutDaudzumsNoKastem(db::Connection& c, int prece, double daudzums) {
    const double kaste = db::scalar<double>(
        c, QStringLiteral("SELECT SKKASTE FROM N_KLPREC WHERE ISN = :ISN"), {{"ISN", prece}}, 0.0);
    return kaste > 0 ? daudzums * kaste : daudzums;
}

// Runs the checks in a fixed order and returns at the first that fails; nr 0 means the line may be
// written. `r` is changed on the way: first the stamps, then perhaps the quantity, at the end
// price and discount. A refusal does not take these changes back, so the caller goes on with the
// same record.
PasutKluda PasutRindasKontrole(db::Connection& c, int pasutijums, PasutRinda& r, const PasutRindasVide& v) {
    if (r.isprece == 0)
        return {2, "Parcenosana", "InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!", "PrIzvele"};
    if (r.artikulaNr < 0 || r.artikulaNr > 16)
        return {3, "Pasutijumi", "btSavePRClick1", "Artikula numurs pēc kārtas jābūt diapazonā no 1-16",
                "ARTIKULA_NR"};
    if (r.daudzums == 0)
        return {4, "Parcenosana", "InsertInParcenosana2", "Nav ievadīts daudzums !!!", "cmbDaudzums"};
    // A missing header does not stop here: its defaults pass the lock, supplier and day checks,
    // and check 14 answers it.
    const PrGalva g = prGalva(c, pasutijums);
    if (g.bloks)
        return {5, "Pasutijumi", "btSaveClick5", "Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    const PrPrece p = prPrece(c, r.isprece);
    // With SORTIM_PIEGAD set the order goes to a supplier, so only goods whose supplier is the
    // header's client are allowed.
    if (g.sortimentsPiegad && p.piegadatajs != g.klients)
        return {6,
                {},
                {},
                QStringLiteral("Precei ir cits piegādātājs !\n Pasūtīt no ") + g.klientaNos +
                    QStringLiteral(" nedrīkst !!!"),
                {}};
    const QDateTime tagad = core::now();
    // A date before 9 January 1900 counts as not set, the same as an invalid one. The entry stamp
    // is filled once and then kept, while the edit stamp is renewed at each check.
    if (!r.ievDat.isValid() || r.ievDat.date() < QDate(1900, 1, 9)) r.ievDat = tagad;
    if (r.ievKods.isEmpty()) r.ievKods = v.lietotajs;
    r.editDat = tagad;
    r.editKods = v.lietotajs;
    if (g.ir && !DienaNavBloketa(c, g.datums) && !prBlokDienasAtlautas(c))
        return {8, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    if (p.neaktiva)
        return {9,
                "Pasutijumi",
                "btSavePRClick3",
                "Prece ir atzīmēta kā neaktīva, pasūtījumu izdarīt nedrīkst !!!",
                {}};
    // Without a callback each question counts as answered Yes. The text is joined from translated
    // parts and a number, so form and key stay empty and the caller shows it as it is.
    const auto jautat = [&v](int nr, const QString& teksts) {
        return !v.jautat || v.jautat(PasutJautajums{nr, {}, {}, teksts});
    };
    // A minimum of 0 or below is none. The quantity is compared as entered, before the box check
    // below may raise it.
    if (p.minPasut > 0 && r.daudzums < p.minPasut &&
        !jautat(10, prTulkot("Pasutijumi", "btSaveClickQ5",
                             QStringLiteral("Precei iestādītais MIN pasūtījuma "
                                            "daudzums ir")) +
                        QLatin1Char(' ') + prSkaitlis(p.minPasut) + QLatin1Char(' ') +
                        prTulkot("Pasutijumi", "btSaveClickQ6",
                                 QStringLiteral("\n Vai tiešām vēlaties pasūtīt ar mazāku daudzumu ?"))))
        return {10, {}, {}, {}, {}};
    // a maximum of 0 or below is none
    if (p.maxPasut > 0 && r.daudzums > p.maxPasut &&
        !jautat(11, prTulkot("Pasutijumi", "btSaveClickQ7",
                             QStringLiteral("Precei iestādītais MAX pasūtījuma "
                                            "daudzums ir")) +
                        QLatin1Char(' ') + prSkaitlis(p.maxPasut) +
                        prTulkot("Pasutijumi", "btSaveClickQ8",
                                 QStringLiteral("\n Vai tiešām vēlaties pasūtīt ar lielāku daudzumu ?"))))
        return {11, {}, {}, {}, {}};
    if (p.skKaste > 0) {
        const QString grupas = db::scalar<QString>(
            c, QStringLiteral("SELECT PRGRUPPILNKAST FROM N_KLIENT WHERE ISN = :ISN"), {{"ISN", g.klients}});
        // The bars keep the key whole: |1| is not found in a list that holds only |12|.
        const QString grupa = QLatin1Char('|') + QString::number(p.grupa) + QLatin1Char('|');
        if (grupas.contains(grupa) &&
            std::abs(r.daudzums - p.skKaste * std::floor(r.daudzums / p.skKaste)) > 0.001) {
            // With boxes of 12 a quantity of 30 leaves a remainder of 6 and becomes 36. The check
            // still returns a refusal, so that the clerk sees the new quantity; the next run finds
            // no remainder and goes on. The tolerance of 0.001 keeps a tiny calculation error from
            // counting as a remainder.
            r.daudzums = p.skKaste * std::ceil(r.daudzums / p.skKaste);
            return {
                12, "Pasutijumi", "btSavePRClick4",
                "Šo preci atļauts tirgot šim klientam tikai pilnās kastēs, daudzums tiks mainīts, lūdzu to "
                "apstiprinat !!!",
                "cmbDaudzums"};
        }
    }
    // Only for a new line: when an existing one is edited, its own undelivered quantity would be
    // counted as an earlier order.
    if (v.kontroletNeatkrauto && r.isn == 0) {
        // Confirmed less shipped, summed over the orders of this client and unit: a line of 10
        // with 4 shipped and a line of 5 fully shipped give 6.
        const double neatkrauts = db::scalar<double>(
            c,
            QStringLiteral(
                "SELECT SUM(R.APSTIPRIN_DAUDZ - R.ATKR_DAUDZ) FROM O_PASPRC R JOIN O_PASPAV H ON H.ISN "
                "= R.ISPASPAV WHERE R.ISPRECE = :P AND H.ISKLIENT = :K AND H.ISKLSTRV IS NOT DISTINCT "
                "FROM :S"),
            {{"P", r.isprece}, {"K", g.klients}, {"S", g.strv}}, 0.0);
        if (neatkrauts > 0 &&
            !jautat(13, prTulkot("Pasutijumi", "btSaveClickQ9",
                                 QStringLiteral("Šo preci klients jau bija pasūtījis un ir neatkrauti")) +
                            QLatin1Char(' ') + prSkaitlis(neatkrauts) +
                            prTulkot("Pasutijumi", "btSaveClickQ10",
                                     QStringLiteral("\n Vai tiešām vēlaties pasūtīt ?"))))
            return {13, {}, {}, {}, {}};
    }
    if (pasutijums == 0 || !g.ir)
        return {14, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!",
                "cmbDaudzums"};
    // The price is taken from the shown price text and replaces whatever `r` held; a text without
    // a value gives 0. Lines store the price without VAT, so 12.10 at 21 percent becomes 10.00
    // unless the text is already without VAT.
    const double cena = TN_KlprecInfo::RindasVertiba(v.cenuTeksts).value_or(0);
    r.cena = v.cenaBezPvn ? cena : cena / (1 + r.nodoklis / 100);
    // Follows the box check, because the rounding of the discount depends on the final quantity.
    if (g.veids == 2 && v.kasesParrekins)
        std::tie(r.cena, r.atlaide) = PasutKasesCena(r.cena, r.daudzums, r.nodoklis, r.atlaide);
    // The limit has two readings. With flag 0 it is a price with VAT after discount: 4.00 at 21
    // percent is 4.84, which a limit of 5.00 refuses, and 0.005 allows for rounding. With flag 1
    // it is the lowest discount percentage: a limit of -10 refuses -15. A limit of 0 is none.
    if (g.veids == 2 && !v.varZemMinCen && p.minCena != 0 &&
        ((p.minCenFlag == 0 && p.minCena > r.cena * (1 + r.atlaide / 100) * (1 + r.nodoklis / 100) + 0.005) ||
         (p.minCenFlag == 1 && p.minCena > r.atlaide)))
        return {18,
                "Pasutijumi",
                "btSavePRClick5",
                "Preci nedrīks tirgot zemāk par minimālo pārdošanas cenu / maksimālo atlaidi !!!",
                {}};
    return {};
}

// Prices goods for the client, department and date of the order, as read from the database. The
// result has the price without VAT and the discount apart from it.
PasutPrecesCena PasutCenaPasutijuma(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                    int pasutijums, int prece, double noklAtlaide,
                                    const QStringList& cenuSaraksts) {
    const PrGalva g = prGalva(c, pasutijums);
    TN_KlprecInfo info(c, l, f, prece);
    QStringList saraksts = cenuSaraksts;
    info.ISKLIENT = g.klients;
    info.KLIENTNODALAFLAG = 1;
    info.ISNODALA = g.nodala;
    // `info` gets a pointer to this local copy, so the copy has to live as long as `info` is used;
    // the caller's list is const and stays as it was.
    info.CenuSaraksts = &saraksts;
    info.NoklAtlaide = noklAtlaide;
    info.DATUMS = g.datums.startOfDay();
    PasutPrecesCena r;
    r.nodoklis = info.NODOKLIS;
    // Called after the settings above and before Atlaide is read, so the discount is the one that
    // stands after pricing. Keep this order.
    const double arPvn = info.Cena();
    r.atlaide = info.Atlaide;
    // The price comes back with VAT: 12.10 at 21 percent is returned as 10.00.
    r.cena = arPvn / (1 + r.nodoklis / 100);
    return r;
}

// Saves one line in stages: it resolves the article and asks about a repeat, prepares the kit,
// packaging and change list, writes all in one unit, then logs. Questions and refusals come before
// the unit, so no transaction waits for the clerk. The work is done on a copy, so after a refusal
// or an exception `r` is as the caller passed it.
PasutRindasSaglabasana PasutSaglabatRindu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                          const FirmasIestatijumi& f, int pasutijums, PasutRinda& r,
                                          const PasutRindasVide& v) {
    PasutRindasSaglabasana rez;
    const bool jauna = r.isn == 0;
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, jauna ? Darbiba::Jauns : Darbiba::Labot);
    const PrGalva g = prGalva(c, pasutijums);
    PasutRinda raksts = r;
    if (jauna) {
        const QString art = v.artikulaTeksts.trimmed();
        // With this setting a trailing star is a mark and not part of the article: ABC* finds ABC
        // and sets NELEGALIZ to T. Of several goods with the same article the one with the lowest
        // key is taken.
        if (v.zornetAtsifr && art.endsWith(QLatin1Char('*'))) {
            const int prece = db::scalar<int>(
                c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A ORDER BY ISN"),
                {{"A", art.chopped(1)}}, 0);
            // a line with no goods is never written
            if (prece == 0) {
                rez.kluda = {19, "Pasutijumi", "btSavePRClick6", "Šāds artikuls nav atrasts !!!",
                             "EdArtikuls"};
                return rez;
            }
            raksts.isprece = prece;
            raksts.nelegaliz = QStringLiteral("T");
        }
        // Counted after the star is resolved, so the real goods key and mark are compared. The
        // same goods with another NELEGALIZ is no repeat, and two null marks count as equal.
        const int cita = db::scalar<int>(
            c,
            QStringLiteral(
                "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H AND ISPRECE = :P AND NELEGALIZ IS "
                "NOT DISTINCT FROM :N"),
            {{"H", pasutijums}, {"P", raksts.isprece}, {"N", raksts.nelegaliz}}, 0);
        // A repeat is only asked about; without a callback the line is saved as it is.
        if (cita > 0 && v.jautat &&
            !v.jautat({19, QStringLiteral("Pasutijumi"), QStringLiteral("btSaveClickQ11"),
                       QStringLiteral("Šāda prece jau ir ievadīta šajā pasūtījumā !!!\n Vai tiešām vēlaties "
                                      "saglabāt ?")})) {
            rez.kluda = {19, {}, {}, {}, "EdArtikuls"};
            return rez;
        }
        // The flag tells that the quantity is already in pieces; converting again would make 36
        // pieces in boxes of 12 into 432.
        if (v.visasKastes && !raksts.kastesKonvertetas)
            raksts.daudzums = PasutDaudzumsNoKastem(c, raksts.isprece, raksts.daudzums);
    }
    const PrPrece p = prPrece(c, raksts.isprece);
    std::vector<PrKomponente> komponentes;
    // A kit is unfolded only when its line is new; a later edit changes that one line and leaves
    // the components alone. The text is parsed here, so a bad kit is refused with nothing written.
    if (jauna && !p.komplekti.trimmed().isEmpty()) {
        const auto k = prKomplekts(p.komplekti);
        if (!k) {
            rez.kluda = {19,
                         "Pasutijumi",
                         "btSavePRClick7",
                         "Komplekta sastāvā ir prece vai daudzums, kas nav skaitlis, saglabāt nedrīkst !!!",
                         {}};
            return rez;
        }
        komponentes = *k;
    }
    PasutRinda tara;
    // A packaging key of 0 or 1 means none. Like the kit, packaging is added only with a new line,
    // so a later change of quantity does not follow through to it.
    const bool arTaru = jauna && p.tara > 1;
    if (arTaru) {
        tara.isprece = p.tara;
        const PasutPrecesCena tc = PasutCenaPasutijuma(c, l, f, pasutijums, p.tara);
        tara.cena = tc.cena;
        tara.nodoklis = tc.nodoklis;
        // Packaging per piece, at least one: 24 pieces with 2 each give 48, and a stored 0 counts
        // as 1. The quantity is confirmed at once.
        tara.daudzums = raksts.daudzums * (p.taraDaudzums < 1 ? 1 : p.taraDaudzums);
        tara.apstiprinDaudz = tara.daudzums;
        tara.termins = g.datPiegade;
        tara.valuta = raksts.valuta;
        tara.ievDat = tara.editDat = core::now();
        tara.ievKods = tara.editKods = v.lietotajs;
    }
    // the change list is taken before the post
    QString izmainas;
    if (!jauna) {
        const db::Params pv = prParametri(pasutijums, raksts);
        // Answers a column name with the value about to be stored, ignoring case; a column that
        // this save does not write gives no value.
        izmainas = IzmainuSaraksts(sesija, QStringLiteral("O_PASPRC"), raksts.isn, [&pv](const QString& kol) {
            for (const auto& it : pv.items())
                if (it.first.compare(kol, Qt::CaseInsensitive) == 0)
                    return std::optional<db::Value>(it.second);
            return std::optional<db::Value>();
        });
    }
    // The line that the "J" row will describe, in step with rez.isn: the entered line or, for a
    // kit, the last component written.
    PasutRinda pedeja = raksts;
    QString pedejaArt = p.artikuls;
    // The whole unit is tried up to three times and the third error goes on to the caller. Only a
    // lock conflict waits before the next try; other database errors are retried at once.
    for (int megin = 1;; ++megin) {
        // Drops the keys collected by an undone attempt, as those rows do not exist.
        rez.jaunas.clear();
        try {
            db::SaveScope save(c);
            if (!jauna) {
                prLabot(c, pasutijums, raksts);
                rez.isn = raksts.isn;
            } else {
                // With KOMPLNELIKT set only the components are written; otherwise the kit's own
                // line goes in before them.
                if (komponentes.empty() || !p.komplNelikt) {
                    rez.isn = prIevietot(c, pasutijums, raksts);
                    rez.jaunas << rez.isn;
                }
                for (const PrKomponente& k : komponentes) {
                    PasutRinda kr;
                    kr.valuta = raksts.valuta;
                    kr.isprece = k.prece;
                    kr.termins = g.datPiegade;
                    // The kit text gives quantities for one kit: 2 of a component in 5 kits make
                    // 10.
                    kr.daudzums = k.daudzums * raksts.daudzums;
                    kr.apstiprinDaudz = kr.daudzums;
                    // The component's price includes VAT and is reduced with the kit line's rate,
                    // which the component line also stores: 2.42 at 21 percent gives 2.00.
                    kr.cena = k.cenaArPvn / (1 + raksts.nodoklis / 100);
                    kr.nodoklis = raksts.nodoklis;
                    kr.piezimes = v.precesNosaukums;
                    kr.ievDat = kr.editDat = raksts.editDat;
                    kr.ievKods = kr.editKods = v.lietotajs;
                    rez.isn = prIevietot(c, pasutijums, kr);
                    rez.jaunas << rez.isn;
                    pedeja = kr;
                }
                // Packaging goes in last because its log row takes the key from rez.jaunas.last().
                // rez.isn is not touched and still names the goods line.
                if (arTaru) rez.jaunas << prIevietot(c, pasutijums, tara);
            }
            save.commit();
            break;
        } catch (const db::Error& e) {
            if (megin >= 3) throw;
            // another workstation's lock: the unit is undone, so the pause holds nothing
            if (e.isLockConflict()) rakstitaji::KonfliktaPauze(megin);
        }
    }
    // For a kit the described line is a component, so the article read earlier, which is the
    // kit's, has to be replaced.
    if (!komponentes.empty())
        pedejaArt = db::scalar<QString>(c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :ISN"),
                                        {{"ISN", pedeja.isprece}});
    if (jauna) {
        InsertOperacija(sesija, QStringLiteral("J"), g.numurs, QStringLiteral("O_PASPRC"), g.datums, rez.isn,
                        prJPiezime(pedejaArt, pedeja));
        if (arTaru)
            InsertOperacija(
                sesija, QStringLiteral("J"), g.numurs, QStringLiteral("O_PASPRC"), g.datums,
                rez.jaunas.last(),
                prJPiezime(db::scalar<QString>(c,
                                               QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE "
                                                              "ISN = :ISN"),
                                               {{"ISN", p.tara}}),
                           tara));
    } else {
        InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), g.numurs, QStringLiteral("O_PASPRC"), g.datums,
                                  raksts.isn, p.artikuls, izmainas);
    }
    // Only after a successful save does the caller's line take the resolved goods, the converted
    // quantity and the key; with the key set, the next save of it is an edit.
    r = raksts;
    r.isn = rez.isn;
    return rez;
}

// ---- deleting lines

PasutKluda PasutRinduDzesanasKontrole(db::Connection& c, int pasutijums, int tekosaRinda) {
    // Key 0 means that no line is current, so the order is not even read. The order's lock is
    // tested before its day, and the lock has no setting that lifts it.
    if (tekosaRinda == 0) return {1, "Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!", {}};
    const PrGalva g = prGalva(c, pasutijums);
    if (g.bloks)
        return {
            2, "Pasutijumi", "btDeletePRClick1", "Pasūtījums ir bloķēts, dzēšanu izdarīt nedrīkst !!!", {}};
    if (g.ir && !DienaNavBloketa(c, g.datums) && !prBlokDienasAtlautas(c))
        return {3, "Parcenosana", "BtDeleteClick12", "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!", {}};
    return {};
}

void PasutDzestRindu(TMainFormDati& sesija, db::Connection& c, int rinda) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Dzest);
    // Order, goods and article are read before the delete, because the log row needs them and the
    // line is gone afterwards.
    db::Query q(
        c, QStringLiteral("SELECT R.ISPASPAV, R.ISPRECE, P.ARTIKULS FROM O_PASPRC R LEFT JOIN N_KLPREC P "
                          "ON P.ISN = R.ISPRECE WHERE R.ISN = :ISN"));
    q.setParam(u"ISN", rinda);
    q.open();
    // A line that no longer exists, perhaps deleted at another workstation, ends the call without
    // an error and without a log row.
    if (q.eof()) return;
    const int pasutijums = q.field(0).asInt(), prece = q.field(1).asInt();
    const QString artikuls = q.field(2).asString();
    // The cursor on the line is closed before the unit that deletes it begins.
    q.close();
    const PrGalva g = prGalva(c, pasutijums);
    {
        db::SaveScope save(c);
        db::Query d(c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISN = :ISN"));
        d.setParam(u"ISN", rinda);
        d.exec();
        save.commit();
    }
    InsertOperacija(sesija, QStringLiteral("D"), g.numurs, QStringLiteral("O_PASPRC"), g.datums, rinda,
                    artikuls, {}, prece);
}

// ---- all lines

PasutKluda PasutRinduLabosanasKontrole(db::Connection& c, int pasutijums) {
    const PrGalva g = prGalva(c, pasutijums);
    // Tested first, so the lock and day checks below work with a real header and not with
    // defaults.
    if (!g.ir) return {1, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!", {}};
    if (g.bloks)
        return {2, "Pasutijumi", "btSaveClick5", "Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    if (!DienaNavBloketa(c, g.datums) && !prBlokDienasAtlautas(c))
        return {3, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    return {};
}

// Changes one quantity column on all lines of the order with a single UPDATE. Refusals and lasting
// database errors come back as a PasutKluda; only missing rights are left to PrasitTiesibas.
// `pauze` replaces the normal wait between tries.
PasutKluda PasutVisamRindam(TMainFormDati& sesija, db::Connection& c, int pasutijums, PasutVisuRinduDarbiba d,
                            const std::function<void()>& pauze) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    if (PasutKluda k = PasutRinduLabosanasKontrole(c, pasutijums)) return k;
    const PrGalva g = prGalva(c, pasutijums);
    QString sql, piezime;
    // Each case sets the statement and its log note together; a new action needs both, or the loop
    // would run an empty statement.
    switch (d) {
    case PasutVisuRinduDarbiba::Apstiprinat:
        sql = QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ=DAUDZUMS WHERE ISPASPAV=:ISPASPAV");
        piezime = QStringLiteral("APSTIPRIN_DAUDZ=DAUDZUMS");
        break;
    case PasutVisuRinduDarbiba::AtceltApstiprinajumu:
        sql = QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ=0 WHERE ISPASPAV=:ISPASPAV");
        piezime = QStringLiteral("APSTIPRIN_DAUDZ=0");
        break;
    case PasutVisuRinduDarbiba::AtceltAtkrauto:
        sql = QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ=0 WHERE ISPASPAV=:ISPASPAV");
        piezime = QStringLiteral("ATKR_DAUDZ=0");
        break;
    }
    QString kluda;
    // Up to five tries, for any database error and not just a lock. The fifth error is not thrown:
    // its message is returned in failure 4.
    for (int megin = 1; megin <= 5; ++megin) {
        try {
            db::SaveScope save(c);
            db::Query q(c, sql);
            q.setParam(u"ISPASPAV", pasutijums);
            q.exec();
            save.commit();
            // A message left from a failed try has to go, since the test after the loop takes a
            // text for failure.
            kluda.clear();
            break;
        } catch (const db::Error& e) {
            kluda = e.message();
            // the unit is undone before the pause, so it holds nothing while it waits
            if (megin < 5) pauze ? pauze() : rakstitaji::KonfliktaPauze(megin);
        }
    }
    if (!kluda.isEmpty())
        return {4,
                {},
                {},
                prTulkot("Pasutijumi", "VisamPasutijumamM1",
                         QStringLiteral("Pasūtījuma rindas mainīt neizdevās !!!")) +
                    QLatin1Char('\n') + kluda,
                {}};
    // Logged once on the order itself, table O_PASPAV with the order's key, as the change concerns
    // no single line.
    InsertOperacija(sesija, QStringLiteral("L"), g.numurs, QStringLiteral("O_PASPAV"), g.datums, pasutijums,
                    piezime);
    return {};
}

// Deletes the lines whose goods are in stock in the order's department and returns how many went.
// The amount does not matter: a stock of 1 removes a line for 50. All deletes are one unit, so an
// error leaves every line in place.
int PasutDzestJaAtlikums(TMainFormDati& sesija, db::Connection& c, int pasutijums) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Dzest);
    const PrGalva g = prGalva(c, pasutijums);
    std::vector<PrRinda> dzestas;
    {
        db::SaveScope save(c);
        for (const PrRinda& r : prRindas(c, pasutijums)) {
            if (TekosaisAtlikums(sesija, r.prece, g.nodala, QStringLiteral("K")) <= 0) continue;
            db::Query d(c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISN=:ISN"));
            d.setParam(u"ISN", r.isn);
            d.exec();
            // Kept for the log, which is written after the commit from these copies.
            dzestas.push_back(r);
        }
        save.commit();
    }
    for (const PrRinda& r : dzestas)
        InsertOperacija(sesija, QStringLiteral("D"), g.numurs, QStringLiteral("O_PASPRC"), g.datums, r.isn,
                        r.artikuls, {}, r.prece);
    return int(dzestas.size());
}

// Adjusts the confirmed quantities to the current stock, line by line, after a question, since the
// change can't be undone. Updates and deletes are one unit; a No returns number 3 with no text.
PasutKluda PasutKorigetApstiprinato(TMainFormDati& sesija, db::Connection& c, int pasutijums,
                                    const PasutJautat& jautat) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    const PrGalva g = prGalva(c, pasutijums);
    if (!g.ir) return {1, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!", {}};
    if (g.bloks)
        return {1, "Pasutijumi", "btSaveClick5", "Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    // The setting for locked days is not asked here, so a locked day refuses even where single
    // lines may still be edited.
    if (!DienaNavBloketa(sesija, g.datums))
        return {2, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    if (jautat && !jautat({3, QStringLiteral("Pasutijumi"), QStringLiteral("KorigetApstriprinQ1"),
                           QStringLiteral("Vai tiešām vēlaties automātiski koriģēt apstiprināto daudzumu "
                                          "?\nProcess ir neatgriezenisks")}))
        return {3, {}, {}, {}, {}};
    // A log row waiting for the commit: its operation key, its note and the line as it was before
    // the change.
    struct Zurnals {
        QString taustins, piezime;
        PrRinda r;
    };
    std::vector<Zurnals> zurnals;
    {
        db::SaveScope save(c);
        for (const PrRinda& r : prRindas(c, pasutijums)) {
            const double s = TekosaisAtlikums(sesija, r.prece, g.nodala, g.nelegaliz);
            // With 10 confirmed and 4 in stock the line is set to 6; with 12 in stock the result
            // is -2 and the line is deleted.
            const double n = s <= 0 ? 0 : r.apstiprin - s;
            if (n > 0) {
                db::Query u(
                    c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ=:APSTIPRIN_DAUDZ WHERE ISN=:ISN"));
                u.setParam(u"APSTIPRIN_DAUDZ", n);
                u.setParam(u"ISN", r.isn);
                u.exec();
                zurnals.push_back(
                    {QStringLiteral("L"), QStringLiteral("Auto APSTIPRIN_DAUDZ labošana ") + r.artikuls, r});
            } else {
                db::Query d(c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISN=:ISN"));
                d.setParam(u"ISN", r.isn);
                d.exec();
                // The key is a lower-case "d", unlike the "D" of the other deletes here; a search
                // of the log for deleted lines has to look for both.
                zurnals.push_back(
                    {QStringLiteral("d"), QStringLiteral("Auto APSTIPRIN_DAUDZ dzēšana ") + r.artikuls, r});
            }
        }
        save.commit();
    }
    for (const Zurnals& z : zurnals)
        InsertOperacija(sesija, z.taustins, g.numurs, QStringLiteral("O_PASPRC"), g.datums, z.r.isn,
                        z.piezime, {}, z.r.prece);
    return {};
}

// Fills the order with goods whose stock in the order's department is below the minimum, up to the
// maximum. The needs are read first and all lines are then priced and written in one unit, so an
// error part way leaves no lines from this run.
PasutKluda PasutAutoPasutijums(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                               const FirmasIestatijumi& f, int pasutijums, const PasutAutoVide& v,
                               int* rindas, ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    // Set at the start, so the count is 0 after any refusal; the real number is stored only after
    // the commit.
    if (rindas) *rindas = 0;
    const PrGalva g = prGalva(c, pasutijums);
    if (g.ir && !DienaNavBloketa(sesija, g.datums) && !prBlokDienasAtlautas(c))
        return {1,
                "Pasutijumi",
                "AutoPasut1",
                "Datums ir bloķēts, pasūtījumu šajā dienā veidot nedrīkst !!!",
                {}};
    if (pasutijums == 0 || !g.ir)
        return {2, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!",
                "cmbDaudzums"};
    if (v.jautat && !v.jautat({3, QStringLiteral("Pasutijumi"), QStringLiteral("btSaveClickQ12"),
                               QStringLiteral("Vai pasūtījumu aizpildīt ar aprēķina precēm ?")}))
        return {3, {}, {}, {}, {}};
    struct Vajadziba {
        int prece;
        double atlikums, minimums, maksimums, kaste;
    };
    std::vector<Vajadziba> vajag;
    {
        // Stock is summed over all its rows for the goods in this department. The inner join with
        // O_MINIMUMI leaves out goods for which the department has no minimum.
        db::Query q(
            c, QStringLiteral("SELECT T.ISPRECE, SUM(T.ATLIKUMS), M.DAUDZUMS, M.MAKSIMUMS, P.SKKASTE FROM "
                              "O_TEKATLIK T JOIN O_MINIMUMI M ON M.ISPRECE = T.ISPRECE AND M.ISNODALA = "
                              "T.ISNODALA JOIN N_KLPREC P ON P.ISN = T.ISPRECE WHERE T.ISNODALA = :N GROUP "
                              "BY T.ISPRECE, M.DAUDZUMS, M.MAKSIMUMS, P.SKKASTE ORDER BY T.ISPRECE"));
        q.setParam(u"N", g.nodala);
        // Read to the end before any insert, so pricing and writing run with this cursor finished
        // and the progress range is known.
        for (q.open(); !q.eof(); q.next())
            vajag.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                             q.field(3).asDouble(), q.field(4).asDouble()});
    }
    std::vector<int> preces;
    {
        db::SaveScope save(c);
        progress.setRange(int(vajag.size()));
        for (const Vajadziba& w : vajag) {
            progress.tick();
            // Stock equal to the minimum is still enough; only less leads to an order.
            if (!(w.atlikums < w.minimums)) continue;
            // Orders up to the maximum in whole boxes, rounded down so the maximum is not
            // exceeded: maximum 100, stock 15 and boxes of 12 need 85, which gives 7 boxes or 84.
            // Without a box size the full 85 is ordered.
            double q = w.maksimums - w.atlikums;
            // less than one box gives a line of quantity 0, written all the same
            if (w.kaste != 0) q = std::floor(q / w.kaste) * w.kaste;
            const PasutPrecesCena cena =
                PasutCenaPasutijuma(c, l, f, pasutijums, w.prece, v.noklAtlaide, v.cenuSaraksts);
            PasutRinda r;
            r.isprece = w.prece;
            r.cena = cena.cena;
            r.atlaide = cena.atlaide;
            r.nodoklis = cena.nodoklis;
            r.daudzums = q;
            // The proposed quantity is confirmed at once, so these lines need no separate
            // confirmation.
            r.apstiprinDaudz = q;
            r.nelegaliz = QStringLiteral("F");
            prIevietot(c, pasutijums, r);
            preces.push_back(w.prece);
        }
        save.commit();
    }
    // One row per goods after the commit, with line key 0; the goods key in the note and in the
    // last argument tells which line is meant.
    for (int prece : preces)
        InsertOperacija(sesija, QStringLiteral("AUTO.PAS.2"), g.numurs, QStringLiteral("O_PASPRC"), g.datums,
                        0, QStringLiteral("ISPRECE=") + QString::number(prece), {}, prece);
    if (rindas) *rindas = int(preces.size());
    return {};
}

// ---- totals

PasutSummas PasutijumaSummas(db::Connection& c, int pasutijums) {
    // The three sums are read from the header as stored, and only the pallets are counted from the
    // lines: 120 confirmed pieces at 60 to a pallet are 2. Goods without a pallet size divide by
    // 1, so each piece counts as a pallet and nothing is divided by zero.
    db::Query q(
        c, QStringLiteral("SELECT O_PASPAV.BEZPVNSUMMA, O_PASPAV.PVNSUMMA, O_PASPAV.KOPSUMMA, "
                          "SUM(O_PASPRC.APSTIPRIN_DAUDZ / IIF(N_KLPREC.SKPALETE > 0, N_KLPREC.SKPALETE, 1)) "
                          "FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN JOIN N_KLPREC ON "
                          "N_KLPREC.ISN = O_PASPRC.ISPRECE WHERE O_PASPAV.ISN = :ISN GROUP BY O_PASPAV.ISN, "
                          "O_PASPAV.BEZPVNSUMMA, O_PASPAV.PVNSUMMA, O_PASPAV.KOPSUMMA"));
    q.setParam(u"ISN", pasutijums);
    q.open();
    PasutSummas s;
    // The inner joins give no row for an order without lines, so all totals then stay at the
    // struct's defaults, whatever the header holds.
    if (q.eof()) return s;
    s.bezPvn = q.field(0).asDouble();
    s.pvn = q.field(1).asDouble();
    s.kopa = q.field(2).asDouble();
    s.paletes = q.field(3).asDouble();
    return s;
}

// Padded on the left to ten characters so that sums line up in a fixed-width font: 12.5 becomes
// five spaces and 12.50. A longer number is not cut.
QString PasutSummasTeksts(double v) {
    return core::formatFloat(u"0.00", core::roundMoney(v)).rightJustified(10);
}

// ---- lines from a goods list

PasutKluda PasutNoSarakstaKontrole(db::Connection& c, int pasutijums) {
    const PrGalva g = prGalva(c, pasutijums);
    if (!g.ir) return {1, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!", {}};
    // Locked days are refused without asking the setting that allows them for single lines.
    if (!DienaNavBloketa(c, g.datums))
        return {1, "Pasutijumi", "PasutNoSar1", "Datums ir bloķēts, izrakstīt nedrīkst !!!", {}};
    return {};
}

// Writes the lines through TO_paspavTable and not through prIevietot. Its members work as the
// input: those set before the loop hold for all lines, those set inside it for one. Returns the
// number of lines passed on; PasutNoSarakstaKontrole is not called here, so the caller has to run
// it first.
int PasutRindasNoSaraksta(db::Connection& c, const Lietotajs& lietotajs, int pasutijums,
                          const std::vector<PasutSarakstaRinda>& rindas) {
    const PrGalva g = prGalva(c, pasutijums);
    TO_paspavTable w(c, lietotajs);
    w.ISPASPAV = pasutijums;
    w.PIECENOJ = g.piecenoj;
    w.CenaArPVN = true;
    w.OperacijuPiezimes = QStringLiteral("Pasūtījuma veidošana no saraksta");
    int n = 0;
    // The limit of 5000 counts list positions, so rows skipped for a zero quantity use it up too.
    for (size_t i = 0; i < rindas.size() && i < 5000; ++i) {
        const PasutSarakstaRinda& r = rindas[i];
        // Goods key 0 marks the end of the list and the rows after it are not read, while a row
        // with quantity 0 is only passed over.
        if (r.prece == 0) break;
        if (r.daudzums == 0) continue;
        // The same object serves each line, so all four values are set anew; one left out would
        // carry over from the line before.
        w.ISPRECE = r.prece;
        w.DAUDZUMS = r.daudzums;
        w.APSTIPRIN_DAUDZ = r.daudzums;
        w.CENA = r.cenaArPvn;
        w.O_PASPRCInsert();
        ++n;
    }
    // Called once, after the last insert, and also when the list gave no lines.
    w.Saglabat();
    return n;
}
