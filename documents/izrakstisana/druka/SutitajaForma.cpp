/*
 * Prints the sender of an invoice either from the firm's settings or from the client named in
 * ISKLIENTREKVIZ. The layout methods only create labels and attach onPrint handlers; the choice is
 * made in SutitajaKlients when a label prints, so it follows the current row. The free functions
 * build the bank line and the list of countries with queries of their own. AngluPuses and
 * AngluKolonnas put the English layout together from the same pieces.
 */
#include "documents/izrakstisana/druka/SutitajaForma.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"

// The words KODS and KONTS are printed even when a part is empty, so the line keeps its shape.
QString BankasRinda(const QString& banka, const QString& kods, const QString& konts) {
    return banka + QStringLiteral(" KODS ") + kods + QStringLiteral(" KONTS ") + konts;
}

// An unknown client gives an empty text. A client without a bank still gives a line with KODS and
// KONTS, in which only the account is filled.
QString KlientaBankasRinda(db::Connection& c, int klients) {
    db::Query q(
        c,
        QStringLiteral("SELECT N_BANKA.GNOS BANKA, N_KLIENT.KONTS, N_BANKA.KODS FROM N_KLIENT LEFT JOIN "
                       "N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA WHERE N_KLIENT.ISN = :ISN"),
        &c.shared());
    q.setParam(u"ISN", klients);
    q.open();
    if (q.eof()) return QString();
    return BankasRinda(q.field(u"BANKA").asString(), q.field(u"KODS").asString(),
                       q.field(u"KONTS").asString());
}

QString PavadzimesValstis(db::Connection& c, int pavadzime) {
    db::Query q(
        c,
        QStringLiteral("SELECT DISTINCT N_KLPREC.VALSTS_RUS FROM O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE "
                       "= N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :ISN"),
        &c.shared());
    q.setParam(u"ISN", pavadzime);
    q.open();
    QStringList valstis;
    // Null and blank countries are skipped, so the joined text has no empty places between commas.
    for (; !q.eof(); q.next())
        if (const QString v = q.field(u"VALSTS_RUS").asString(); !v.trimmed().isEmpty()) valstis << v;
    return valstis.join(QStringLiteral(", "));
}

// 0 stands for the firm itself, and both sender labels branch on it. The line query has to deliver
// ISKLIENTREKVIZ.
int TSutitajaForma::SutitajaKlients() const {
    return rinda("ISKLIENTREKVIZ").toInt();
}

rep::Element* TSutitajaForma::SutitajaLauks(rep::Band* b, const char* nosaukums, const char* firmas,
                                            const char* klienta, double x, double y, double w) {
    rep::Element* e = b->addLabel(QString::fromLatin1(nosaukums), x, y, w, 4.5, QString());
    e->stretch = true;
    const QString f = QString::fromLatin1(firmas), k = QString::fromLatin1(klienta);
    // The column names are captured as QString copies, because the handler runs long after this
    // call has returned. For "ISIORGNOS" and "GNOS", key 0 prints the setting ISIORGNOS, while key
    // 57 prints GNOS of client 57. The handler also holds the form's pointer, so the form must
    // outlive the printing.
    e->onPrint = [this, f, k](QString& t) {
        const int klients = SutitajaKlients();
        t = klients == 0 ? Isi(f).toString()
                         : GetNotUseString(Savienojums(), QStringLiteral("N_KLIENT"), klients, k);
    };
    return e;
}

rep::Element* TSutitajaForma::SutitajaBanka(rep::Band* b, const char* nosaukums, double x, double y,
                                            double w) {
    rep::Element* e = b->addLabel(QString::fromLatin1(nosaukums), x, y, w, 4.5, QString());
    // For a sender client the bank is queried anew each time the label prints. Both branches end
    // in BankasRinda, so the two kinds of sender share one format.
    e->onPrint = [this](QString& t) {
        const int klients = SutitajaKlients();
        t = klients == 0 ? BankasRinda(Isi(QStringLiteral("ISIBANKNOS")).toString(),
                                       Isi(QStringLiteral("ISIBANKKODS")).toString(),
                                       Isi(QStringLiteral("ISINORREKINS")).toString())
                         : KlientaBankasRinda(Savienojums(), klients);
    };
    return e;
}

void TSutitajaForma::BrivaisKomentars(rep::Band* b, double y) {
    rep::Element* e = b->addLabel(QStringLiteral("KomentarsFREE"), 0, y, 190, 4.5, QString());
    e->font = rep::defaultFont(9);
    e->stretch = true;
    e->onPrint = [this](QString& t) { t = rinda("KOMENTARSFREE").toString(); };
}

void TSutitajaForma::IzcelsmesValstis(rep::Band* b, const char* nosaukums, double y) {
    const QFont f9 = rep::defaultFont(9);
    b->addLabel(QStringLiteral("lbValstis"), 0, y, 70, 4.5, QStringLiteral("Страна проихождения продукции -"))
        ->font = f9;
    rep::Element* e = b->addLabel(QString::fromLatin1(nosaukums), 71, y, 119, 4.5, QString());
    e->font = f9;
    e->stretch = true;
    // Goes by the form's PavadzISN and not by the current row, so it covers all goods of the
    // waybill wherever the band stands.
    e->onPrint = [this](QString& t) { t = PavadzimesValstis(Savienojums(), PavadzISN); };
}

void TSutitajaForma::AngluPuses(rep::Band* t, double y, int sutitajaRindas) {
    const QFont f9b = rep::defaultFont(9, true);
    t->addLabel(QStringLiteral("lbSender"), 0, y, 25, 4.5, QStringLiteral("Sender :"))->font = f9b;
    SutitajaNosaukums(t, 26, y, 164, "ISIORGADR", "ADRESE");
    // Sender rows are 4.5 mm high, with 2 mm of space after the last one: y = 10 and two rows put
    // "Delivery :" at 10 + 9 + 2 = 21 mm. SutitajaNosaukums already takes two rows, so
    // sutitajaRindas must be at least 2, plus one for each row the form adds below them.
    const double yd = y + 4.5 * sutitajaRindas + 2;
    t->addLabel(QStringLiteral("lbDelivery"), 0, yd, 25, 4.5, QStringLiteral("Delivery :"))->font = f9b;
    rep::Element* k = t->addField(QStringLiteral("DTKlients"), 26, yd, 164, 4.5, QStringLiteral("KLIENTS"));
    k->font = f9b;
    k->stretch = true;
    rep::Element* a =
        t->addField(QStringLiteral("DTAdrese"), 26, yd + 4.5, 164, 4.5, QStringLiteral("ADRESE"));
    a->font = f9b;
    a->stretch = true;
}

// The widths add up to 30 + 24 + 58 + 18 = 130 mm, which leaves 60 of the 190 mm for the columns a
// form appends. The form's query has to supply ARTIKULS6, ARTIKULS, PRECE and DAUDZUMS under these
// names.
std::vector<rep::Column> TSutitajaForma::AngluKolonnas(const QString& daudzumaSumma) {
    return {
        {.caption = QStringLiteral("ORDER FOR CUSTOMER"), .field = QStringLiteral("ARTIKULS6"), .width = 30},
        {.caption = QStringLiteral("Article"), .field = QStringLiteral("ARTIKULS"), .width = 24},
        {.caption = QStringLiteral("Description"),
         .field = QStringLiteral("PRECE"),
         .width = 58,
         .stretch = true},
        {.caption = QStringLiteral("Quantity"),
         .field = QStringLiteral("DAUDZUMS"),
         .width = 18,
         .align = Qt::AlignRight,
         .sum = daudzumaSumma,
         .sumMask = QStringLiteral("#0.00")},
    };
}

// Uses two rows of 4.5 mm, the same step AngluPuses counts with; a change here has to be made
// there too. The name columns are fixed, while the caller picks the address column for each kind
// of sender.
void TSutitajaForma::SutitajaNosaukums(rep::Band* b, double x, double y, double w, const char* firmasAdrese,
                                       const char* klientaAdrese) {
    const QFont f9b = rep::defaultFont(9, true);
    SutitajaLauks(b, "QRLabel11", "ISIORGNOS", "GNOS", x, y, w)->font = f9b;
    SutitajaLauks(b, "QRLabel15", firmasAdrese, klientaAdrese, x, y + 4.5, w)->font = f9b;
}
