/*
 * Returns the first failed check of a goods line as a numbered message, testing the entered values
 * and the date lock before it reads the goods card, whose department and supplier lists go through
 * SarakstaIrAtslega.
 */
#include "documents/sanemsana/RindasKontrole.h"
#include "common/data/Tiesibas.h"
#include "platform/db/Sql.h"
#include "sesija/Tiesibas.h"

// The bars on both sides keep 4 from matching inside |47|; the list must begin and end with a bar
// for its outer keys to be found.
bool SarakstaIrAtslega(const QString& saraksts, int atslega) {
    return saraksts.contains(QLatin1Char('|') + QString::number(atslega) + QLatin1Char('|'));
}

PavadzKluda RindasKontrole(TMainFormDati& sesija, db::Connection& c, const PavadzRindasKontrolesDati& d) {
    if (d.prece == 0)
        return {1, "Parcenosana", "InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!", "PrIzvele"};
    if (d.daudzums == 0)
        return {2, "Parcenosana", "InsertInParcenosana2", "Nav ievadīts daudzums !!!", "DAUDZUMS"};
    if (d.rinduPavadzISN == 0)
        return {3, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!", "DAUDZUMS"};
    if (!DienaNavBloketa(sesija, d.sanemDatums))
        return {4, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    db::Query q(c, QStringLiteral("SELECT NEAKTIVA, PRATLAUT_NOD, ISPRKLIENT, ISPRKLIENTLIST FROM N_KLPREC "
                                  "WHERE ISN = :ISN"));
    q.setParam(u"ISN", d.prece);
    q.open();
    // A missing goods row passes, as the checks below have no card to test.
    if (q.eof()) return {};
    if (q.field(u"NEAKTIVA").asString() == QLatin1String("T"))
        return {5,
                "o_pavadz",
                "ParbZovadeDatus1",
                "Prece ir atzīmēta kā neaktīva, saņemšanu izdarīt nedrīkst !!!",
                {}};
    const QString atlauts = q.field(u"PRATLAUT_NOD").asString();
    // A blank list allows every department; otherwise the line's department must be named in it.
    if (!atlauts.trimmed().isEmpty() && !SarakstaIrAtslega(atlauts, d.nodala))
        return {6, "o_pavadz", "ParbZovadeDatus2", "Prece nav sortimentā. Saņemt aizliegts !!!", {}};
    if (d.tikaiAkceptetie) {
        // client keys up to 10 are no real suppliers
        const int akceptetais = q.field(u"ISPRKLIENT").asInt();
        const QString saraksts = q.field(u"ISPRKLIENTLIST").asString();
        // With accepted supplier 12 and list |15|, clients 12 and 15 pass and 20 is refused; with
        // key 3 and a blank list nobody is refused.
        if ((akceptetais > 10 || !saraksts.trimmed().isEmpty()) && d.klients != akceptetais &&
            !SarakstaIrAtslega(saraksts, d.klients))
            return {7, "o_pavadz", "ParbZovadeDatus3", "Šai precei ir cits akceptētais piegādātājs !!!", {}};
    }
    return {};
}
