/*
 * Runs the shared part of an invoice: it opens the waybill's lines, fills the labels the member
 * has laid out and then hands over to the member's FormasDala. Labels are matched by element name,
 * so a member takes part in a text simply by creating an element with the right name. The values
 * come from the settings, from lookup tables and from the current line row, which means the
 * member's column list has to include the columns its labels rely on. PVN9Summa is cleared at the
 * start of each run and set by SamazinataPvn.
 */
#include "documents/izrakstisana/druka/RekinuSaime.h"

#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/numbering/Saraksti.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Format.h"

namespace {

// The firm's-details labels and the settings column each prints.
const std::pair<const char*, const char*> kSaimesFirma[] = {
    {"QRLabel28", "ISIORGNOS"},   {"QRLabel29", "ISIORGADR"},   {"QRLabel30", "ISIORGTIRADR"},
    {"QRLabel31", "ISIORGTEL"},   {"QRLabel33", "ISIREGNR"},    {"QRLabel34", "ISINOD_NR"},
    {"QRLabel35", "ISIBANKNOS"},  {"QRLabel36", "ISIBANKKODS"}, {"QRLabel37", "ISINORREKINS"},
    {"QRLabel56", "ISIORGFAKSS"}, {"QRLabel58", "ISIORGFAKSS"},
};

// A null date and the database's zero date both become an invalid QDate, so the caller has one
// empty case to deal with. The time of day is dropped.
QDate saimesDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

} // namespace

TRekinuSaime::TRekinuSaime(db::Connection& db, const QString& name)
    : TIzrDrukasForma(db, name, QStringLiteral("RĒĶINS")) {}

// kolonnas comes without SELECT. nosacijums lands behind the finished key test, so it has to begin
// with its own AND, for example "AND O_PRCOUT.DAUDZUMS > 0". The only parameter of the family's
// part is :ISN, the name under which QuickRep1BeforePrint passes the waybill key.
QString TRekinuSaime::SaimesSql(const QString& kolonnas, const QString& nosacijums) const {
    return QStringLiteral("SELECT ") + kolonnas +
           QStringLiteral(
               " FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON "
               "O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
               // a waybill without an agent row still prints
               "LEFT JOIN N_AGENTS ON O_PAVOUT.ISAGENTS = N_AGENTS.ISN WHERE O_PAVOUT.ISN = :ISN ") +
           nosacijums + QStringLiteral(" ORDER BY O_PRCOUT.ISN");
}

// No data field is bound here: the value stays a label that the run fills through kSaimesFirma. A
// name that is not in that table gets its caption but no settings text.
void TRekinuSaime::FirmasLauks(rep::Band* b, const char* nosaukums, const QString& paraksts, double x,
                               double y, double w, double parakstaPlatums) {
    // The caption needs a name of its own: "QRLabel28" gives "QRLabel28Cap".
    const QByteArray cap = QByteArray(nosaukums) + "Cap";
    ParakstsUnLauks(b, cap.constData(), paraksts, nosaukums, x, y, parakstaPlatums, w);
}

void TRekinuSaime::RindasPiezimes(rep::Band* detail) {
    rep::Band* b = detail->addChild(QStringLiteral("ChildBand1"), 4.5);
    b->addLabel(QStringLiteral("lbPiezimesCap"), 10, 0, 20, 4, QStringLiteral("Piezīmes :"))->font =
        rep::defaultFont(8);
    b->addField(QStringLiteral("QRDBPiezimes"), 31, 0, 159, 4, QStringLiteral("PRECKOMENT"))->font =
        rep::defaultFont(8);
    // Decided per line while printing; returning false leaves the band out for a line without a
    // comment. PRECKOMENT therefore has to be among the member's columns.
    b->beforePrint = [this] { return !rinda("PRECKOMENT").toString().isEmpty(); };
}

// Both labels are fetched without a check, so a member that calls this must have laid them out.
void TRekinuSaime::SamazinataPvn(bool arDesmit) {
    const double s =
        arDesmit ? LikmjuPvn(Savienojums(), PavadzISN, {9, 10}) : LikmjuPvn(Savienojums(), PavadzISN, {9});
    // Visibility is tested on the rounded amount, so a sum that rounds to 0 hides the line instead
    // of printing 0.00. A negative sum counts as 0 too.
    PVN9Summa = s > 0 ? core::roundMoney(s) : 0.0;
    el("shPVN9Label")->enabled = PVN9Summa > 0;
    el("shPVN9Value")->enabled = PVN9Summa > 0;
    el("shPVN9Value")->caption = core::format(u"%10.2f", {PVN9Summa});
}

// Trimming matters because amounts printed with a mask such as %10.2f carry leading blanks. The
// caller cannot tell an unreadable text from a real 0.
double TRekinuSaime::Skaitlis(const QString& teksts) {
    bool ok = false;
    const double v = rep::parseNumber(teksts.trimmed(), &ok);
    return ok ? v : 0.0;
}

void TRekinuSaime::QuickRep1BeforePrint() {
    SaktIzdruku();
    PVN9Summa = 0;
    try {
        AtvertRindas(QStringLiteral("ISN"), PavadzISN);
        // The count itself is not used. Both calls stand inside the try so that an error they
        // raise is handled like one from opening the query.
        ReportSQL.count();
        ReportSQL.first();
    } catch (const core::Error& e) {
        // Without a tag the error leaves the run before any label is filled. With one, the rows
        // are closed, the error is reported and the texts below are still filled.
        if (RinduKludasTags.isEmpty()) throw;
        ReportSQL.close();
        FormasKluda(*this, RinduKludasTags,
                    TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                  QStringLiteral("Kļūda:\n")) +
                        e.message());
    }

    // Tells whether the member laid out this element; the texts below are skipped for those it
    // left out.
    auto ir = [&](const char* n) { return QuickRep1.element(QString::fromLatin1(n)) != nullptr; };
    for (const auto& [nos, kol] : kSaimesFirma)
        if (ir(nos)) el(nos)->caption = Isi(QString::fromLatin1(kol)).toString();
    // Has to follow the loop above, which has already put the firm's trade address into QRLabel30.
    // A department without an address leaves that one in place.
    if (TirdznAdreseNoNodalas && ir("QRLabel30")) {
        const QString t = GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"),
                                          rinda("ISNODALA").toInt(), QStringLiteral("TIRDZNADR"));
        if (!t.isEmpty()) el("QRLabel30")->caption = t;
    }
    const int banka = rinda("ISBANKA").toInt();
    if (ir("QRLabel49"))
        el("QRLabel49")->caption =
            GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS"));
    if (ir("QRLabel50"))
        el("QRLabel50")->caption =
            GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("KODS"));
    const QString datums = DatumsVardiem(saimesDatums(rinda("DATUMS")));
    for (const char* n : {"QRDBText4", "DatVardIzsniedza"})
        if (ir(n)) el(n)->caption = datums;
    if (ir("QRLabel15"))
        el("QRLabel15")->caption = IzsniedzejaVards.isEmpty()
                                       ? QStringLiteral("Izsniedza ____________________________")
                                       : QStringLiteral("Vārds, Uzvārds : ") + IzsniedzejaVards;
    if (ir("QRLabel32"))
        el("QRLabel32")->caption = ApmKontaDati(Savienojums(), rinda("ISAPMAKSVEIDS").toInt(), 1).toString();
    // The first non-empty one wins in the order ADRESEFREE, ADRESE2, ADRESE: with no free address,
    // ADRESE2 "B" and ADRESE "A", the label shows "B".
    if (ir("QRDBText16")) {
        const QString brivaAdrese = rinda("ADRESEFREE").toString(), adrese2 = rinda("ADRESE2").toString();
        el("QRDBText16")->caption = brivaAdrese.isEmpty() && adrese2.isEmpty() ? rinda("ADRESE").toString()
                                    : brivaAdrese.isEmpty()                    ? adrese2
                                                                               : brivaAdrese;
    }
    // Comes last so that the member finds the shared captions filled and can replace them.
    FormasDala();
}
