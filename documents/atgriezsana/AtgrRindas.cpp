/*
 * Finds, completes, checks, saves and deletes the lines of a return, rows of O_ATGPRC, together
 * with the stock movements they cause. An entered line gets its goods from AtgrMekletArtikulu, its
 * defaults from AtgrAizpilditNoZovade and its price list from AtgrPiedavatCenas.
 * AtgrParbZovadeDatus has to run before AtgrSaglabatRindu, because the check is what turns the
 * typed price text into r.cena. The header values in AtgrRindasGalva steer the writers: the
 * direction gives the sign of a movement, the department and date say where and when it counts.
 * Database work runs inside SaglabatAtkartojot, whose body can run again, so results are reset at
 * its start and log rows are written after it.
 */
#include "documents/atgriezsana/AtgrRindas.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/numbering/Transports.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/atgriezsana/AtgrKontejumi.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QDateTime>

namespace {

// Reduces a flag column to two values for the stock procedure: " T " gives "T", while an empty
// text, "F" or a lower-case "t" gives "F".
QString arKarogs(const QString& f) {
    return f.trimmed().startsWith(QLatin1Char('T')) ? QStringLiteral("T") : QStringLiteral("F");
}

// The log text of a line. Numbers have three decimals and a point whatever the locale, so a
// quantity of 2 at 1.5 reads "Daudzums=2.000 Cena=1.500".
QString arPiezime(const AtgrRinda& r) {
    const auto f = [](double v) { return QString::number(v, 'f', 3); };
    return QStringLiteral("Artikuls=") + r.artikuls + QStringLiteral(" Daudzums=") + f(r.daudzums) +
           QStringLiteral(" Cena=") + f(r.cena) + QStringLiteral(" Iep.cena=") + f(r.iepCena) +
           QStringLiteral(" Issertif=") + QString::number(r.sertifikats);
}

// The column values shared by the inserts and the update. The names must match the placeholders of
// both statements. Stamps and the row key are left to the caller, because they differ between a
// new, an edited and an automatically added line.
db::Params arVertibas(const AtgrRinda& r, int atgriezsana) {
    db::Params p;
    p.set(QStringLiteral("ISATGPAV"), atgriezsana);
    p.set(QStringLiteral("ISPRECE"), r.prece);
    p.set(QStringLiteral("ISSERTIF"), r.sertifikats);
    p.set(QStringLiteral("IS3DVIETA"), r.vieta3D);
    p.set(QStringLiteral("DAUDZUMS"), r.daudzums);
    p.set(QStringLiteral("CENA"), r.cena);
    p.set(QStringLiteral("PIECENOJ"), r.piecenoj);
    p.set(QStringLiteral("IEP_CENA"), r.iepCena);
    p.set(QStringLiteral("NODOKLIS"), r.nodoklis);
    p.set(QStringLiteral("VALUTA"), r.valuta);
    p.set(QStringLiteral("VAL_KURSS"), r.valKurss);
    p.set(QStringLiteral("PVN_REVERSS"), r.pvnReverss);
    // accounts nobody typed stay empty, as on lines written without them
    p.set(QStringLiteral("DEBETS"), r.debets.isEmpty() ? db::Value() : db::Value(r.debets));
    p.set(QStringLiteral("KREDITS"), r.kredits.isEmpty() ? db::Value() : db::Value(r.kredits));
    return p;
}

// A line insert, tried three times under its own savepoint; a lock conflict goes straight to the
// document's retry, another failure after the third attempt ends the whole save.
int arIevietot(db::Connection& c, const QString& sql, const db::Params& p) {
    // The loop has no end condition of its own: it is left by the return after a commit or by one
    // of the two throws.
    for (int meginajums = 1;; ++meginajums) {
        try {
            db::SaveScope s(c, db::SaveScope::Part);
            const int k = int(db::insertReturning(c, sql, p));
            s.commit();
            return k;
        } catch (const db::Error& e) {
            // Passed on unchanged so that the outer retry still sees a db::Error it can recognise;
            // the core::Error built below carries only a message text.
            if (e.isLockConflict()) throw;
            if (meginajums >= 3)
                throw core::Error(QStringLiteral("Saglabāt neizdevās, mēiģinat vēlreiz !!! \n\n") +
                                  e.message());
        }
    }
}

// RETURNING ISN hands the generated key straight back to arIevietot. The four stamp columns are
// always in the statement, so callers that write no stamps bind nulls to them.
const QString arInsertSql = QStringLiteral(
    "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, ISSERTIF, IS3DVIETA, DAUDZUMS, CENA, PIECENOJ, IEP_CENA, "
    "NODOKLIS, VALUTA, VAL_KURSS, PVN_REVERSS, DEBETS, KREDITS, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES "
    "(:ISATGPAV, :ISPRECE, :ISSERTIF, :IS3DVIETA, :DAUDZUMS, :CENA, :PIECENOJ, :IEP_CENA, :NODOKLIS, "
    ":VALUTA, :VAL_KURSS, :PVN_REVERSS, :DEBETS, :KREDITS, :IEVDAT, :IEVKODS, :EDITDAT, :EDITKODS) RETURNING "
    "ISN");

} // namespace

AtgrRindasGalva AtgrRindasGalvaNo(db::Connection& c, int atgriezsana) {
    AtgrRindasGalva g;
    db::Query q(c, QStringLiteral("SELECT ISN, ISKLIENT, ISNODALA, FROM_WHAT, DATUMS, NR_PAVADZ, NELEGALIZ "
                                  "FROM O_ATGPAV WHERE ISN = :ISN"));
    q.setParam(u"ISN", atgriezsana);
    q.open();
    // Without a row the defaults stay: isn 0, which AtgrParbZovadeDatus reports as a missing
    // header, and direction 1.
    if (q.eof()) return g;
    g.isn = q.field(0).asInt();
    g.klients = q.field(1).asInt();
    g.nodala = q.field(2).asInt();
    g.virziens = q.field(3).asInt();
    g.datums = q.field(4).asDate();
    g.numurs = q.field(5).asString();
    g.nelegaliz = arKarogs(q.field(6).asString());
    return g;
}

AtgrArtikulaAtrasts AtgrMekletArtikulu(db::Connection& c, const QString& teksts, bool tikai1Artikuls) {
    AtgrArtikulaAtrasts r;
    if (teksts.isEmpty()) return r;
    // A certificate hit ends the search with both the goods and the certificate filled in.
    if (const int p = SertifikatiPrecei(c, teksts, r.sertifikats); p > 0) {
        r.prece = p;
        return r;
    }
    // The field was handed to the certificate search, so it is cleared again: a hit by article or
    // barcode must not carry a certificate.
    r.sertifikats = 0;
    const QString liels = teksts.toUpper();
    // Both sides of the comparison are upper-cased, which makes the search ignore case. The
    // seventh article is longer than the others and so has its own parameter.
    QString a = liels.left(25), a7 = liels.left(50);
    QString kur;
    if (tikai1Artikuls) {
        kur = QStringLiteral("UPPER(ARTIKULS) = :A");
    } else {
        // The star must stand first or last to switch to LIKE, but then every star becomes a
        // percent sign: "AB*12*" searches for AB%12%, while "AB*12" is compared as it stands.
        const bool paraugs = liels.startsWith(QLatin1Char('*')) || liels.endsWith(QLatin1Char('*'));
        const QString op = paraugs ? QStringLiteral("LIKE") : QStringLiteral("=");
        QStringList d;
        for (const char* k : {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"})
            d << QStringLiteral("UPPER(%1) %2 :A").arg(QLatin1String(k), op);
        d << QStringLiteral("UPPER(ARTIKULS7) %1 :A7").arg(op);
        if (paraugs) {
            // ARTIKULI_N is searched by patterns only; an exact text is never compared with it.
            d << QStringLiteral("UPPER(ARTIKULI_N) LIKE :A7");
            a.replace(QLatin1Char('*'), QLatin1Char('%'));
            a7.replace(QLatin1Char('*'), QLatin1Char('%'));
        }
        kur = d.join(QStringLiteral(" OR "));
    }
    {
        // When several goods match, the lowest key wins, so the same text gives the same goods
        // each time.
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ") + kur +
                           QStringLiteral(" ORDER BY ISN"));
        q.setParam(u"A", a);
        // The placeholder :A7 exists only in the wide search, so it is set only there.
        if (!tikai1Artikuls) q.setParam(u"A7", a7);
        q.open();
        if (!q.eof()) {
            r.prece = q.field(0).asInt();
            return r;
        }
    }
    // The last resort compares the text as typed, without upper-casing, with the three packaging
    // barcodes.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE EAN_KASTE = :K OR "
                                  "EAN_KASTELIELA = :K OR EAN_PALETE = :K ORDER BY ISN"));
    q.setParam(u"K", teksts.left(30));
    q.open();
    if (!q.eof()) {
        r.prece = q.field(0).asInt();
        // A filled kastesEAN tells AtgrDaudzumsKastes that the typed quantity counts boxes or
        // pallets.
        r.kastesEAN = teksts;
    }
    return r;
}

void AtgrAizpilditNoZovade(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, AtgrRinda& r,
                           const AtgrRindasGalva& g) {
    TN_KlprecInfo info(c, l, f, r.prece);
    r.artikuls = info.ARTIKULS;
    r.nosaukums = info.GNOS;
    r.pvnReverss = info.PVN_REVERSS;
    const QString navApgr =
        db::scalarValue(c, QStringLiteral("SELECT NAVAPGRNOD FROM N_KLIENT WHERE ISN = :K"),
                        {{"K", g.klients}})
            .toString()
            .trimmed();
    // Must be set before the second price, which is divided by it. A client flag of "T" gives rate
    // 0, so that division then changes nothing.
    r.nodoklis = navApgr.isEmpty() || navApgr == u"F" ? info.NODOKLIS : 0;
    // For other directions iepCena keeps the value it came with.
    if (g.virziens == 1) {
        // the department's own sale price, kind 2 asks by department
        info.ISKLIENT = g.nodala;
        info.KLIENTNODALAFLAG = 2;
        info.ISNODALA = g.nodala;
        info.DATUMS = QDateTime(g.datums, QTime());
        // The client and date fields above have to be set before Cena() is asked. With a rate of
        // 21, a price of 12.10 becomes 10.00.
        r.iepCena = info.Cena() / (1 + r.nodoklis / 100);
    }
}

// The first failed check returns at once, and up to that point the line is unchanged; price and
// rate are written only when all checks have passed. AtgrIMEIRindas calls this itself,
// AtgrSaglabatRindu does not.
AtgrKluda AtgrParbZovadeDatus(db::Connection& c, AtgrRinda& r, const AtgrRindasGalva& g) {
    if (r.prece == 0)
        return {1, "Parcenosana", "InsertInParcenosana1", "Nav ievadīts zovade nosaukums !!!", "PrIzvele"};
    if (r.daudzums == 0)
        return {2, "Parcenosana", "InsertInParcenosana2", "Nav ievadīts daudzums !!!", "DAUDZUMS"};
    if (!DienaNavBloketa(c, g.datums))
        return {3, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    {
        db::Query k(c, QStringLiteral("SELECT K.ATGR_BLOK, K.ATGR_PRGRUPAS, P.ISPRGRUPA FROM N_KLIENT K, "
                                      "N_KLPREC P WHERE K.ISN = :K AND P.ISN = :P"));
        k.setParam(u"K", g.klients);
        k.setParam(u"P", r.prece);
        k.open();
        // ATGR_PRGRUPAS lists the groups a blocked client may still return, each between bars. The
        // bars keep group 1 from matching "|12|". Goods of group 12 pass with "|5|12|" and are
        // refused with "|5|".
        if (!k.eof() && k.field(0).asString().trimmed() == u"T" &&
            !k.field(1).asString().contains(QLatin1Char('|') + QString::number(k.field(2).asInt()) +
                                            QLatin1Char('|')))
            return {4, "Atgriezsana", "ParbZovadeDatus1",
                    "Šim klientam šo preču grupu atgriezt nevar - atgriešanas bloķēšana klienta kartiņā !!!",
                    "PrIzvele"};
    }
    if (g.isn == 0)
        return {5, "Parcenosana", "InsertInParcenosana3", "Sākumā jāizveido dokumena galva !!!", "DAUDZUMS"};
    // The typed text replaces whatever price the line held before, and a text that is no number
    // gives 0.
    r.cena = core::parseNumber(r.cenasTeksts.trimmed()).value_or(0);
    // prices are typed in the line's currency; the line keeps them in euro
    if (!r.valuta.isEmpty() && r.valuta != u"EUR" && (r.valKurss == 0 || r.valKurss == 1)) {
        // The rate comes first because the price is multiplied by it: 10 typed at a rate of 1.1 is
        // kept as 11.
        r.valKurss = ValutasKurss(c, r.valuta, g.datums);
        r.cena = r.valKurss * r.cena;
    }
    // Covers lines in euro or without a currency, whose rate may still be 0 here.
    if (r.valKurss == 0) r.valKurss = 1;
    return {};
}

AtgrCenuPiedavajums AtgrPiedavatCenas(db::Connection& c, int prece, int klients, int nodala, int virziens,
                                      double cenaTagad) {
    AtgrCenuPiedavajums r;
    // Stays -1 until a listed price equals the line's own, which keeps "no match" apart from a
    // match at index 0.
    int atrasts = -1;
    // a combination found on several receipts takes the place of its newest one
    db::Query q(
        c, virziens == 1
               ? QStringLiteral("SELECT O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100.00) CENA, "
                                "O_PRECE.NODOKLIS, O_PRECE.VALUTA, O_PRECE.VAL_KURSS, "
                                "MAX(O_PAVADZ.DAT_SANEM) D FROM O_PRECE JOIN O_PAVADZ ON O_PRECE.ISPAVADZ "
                                "= O_PAVADZ.ISN WHERE O_PRECE.ISPRECE = :P AND O_PAVADZ.ISKLIENT = :K "
                                "AND O_PAVADZ.ISNODALA = :N GROUP BY 1, 2, 3, 4 ORDER BY 5 DESC")
               : QStringLiteral("SELECT (O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100.00)) * "
                                "(1.00 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100.00) CENA, "
                                "O_PRCOUT.NODOKLIS, O_PAVOUT.PAVADZ_VAL VALUTA, 0.00 VAL_KURSS FROM "
                                "O_PRCOUT JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE "
                                "O_PRCOUT.ISPRECE = :P AND O_PAVOUT.ISKLIENT = :K ORDER BY "
                                "O_PAVOUT.DATUMS DESC, O_PRCOUT.ISN DESC"));
    q.setParam(u"P", prece);
    q.setParam(u"K", klients);
    // Only the receipts are limited to a department; the sales statement has no :N.
    if (virziens == 1) q.setParam(u"N", nodala);
    // Eight decimals hide the noise of the division below, and the local decimal separator makes
    // the text look like a typed price.
    const auto teksts = [](double v) {
        return core::shortestText(core::roundHalfEven(v, 8), core::decimalSeparator());
    };
    for (q.open(); !q.eof(); q.next()) {
        const double kurss = q.field(3).asDouble();
        // Receipts are divided by their rate to get back to the document's currency: 11 at a rate
        // of 1.1 is offered as 10. Sales select a rate of 0 and are taken undivided.
        const double cena = kurss != 0 ? q.field(0).asDouble() / kurss : q.field(0).asDouble();
        // Compared at three decimals, so 1.2341 and 1.2344 count as the same price. A later match
        // overwrites an earlier one, so the oldest of several equal prices is selected.
        if (core::roundHalfEven(cena, 3) == core::roundHalfEven(cenaTagad, 3)) atrasts = int(r.cenas.size());
        r.cenas << teksts(cena);
        r.valutas << q.field(2).asString();
    }
    // The appended price gets no entry in valutas, which leaves that list one shorter than cenas.
    // Whoever uses indekss must check it against each list separately.
    if (atrasts < 0 && cenaTagad > 0) {
        atrasts = int(r.cenas.size());
        r.cenas << teksts(cenaTagad);
    }
    // Without a match the newest price is selected. The index is also 0 for an empty list, so it
    // does not prove that an item exists.
    r.indekss = atrasts < 0 ? 0 : atrasts;
    return r;
}

// An empty barcode means the quantity was typed in units and is returned unchanged.
double AtgrDaudzumsKastes(db::Connection& c, int prece, const QString& kastesEAN, double daudzums) {
    if (kastesEAN.isEmpty()) return daudzums;
    return KastesPaletesEAN(c, prece, kastesEAN, false, daudzums);
}

// Rights, the list of changes and the packaging data are settled before the write; the row, its
// movements and the packaging line then succeed or fail together.
int AtgrSaglabatRindu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                      const FirmasIestatijumi& f, AtgrRinda& r, const AtgrRindasGalva& g,
                      const AtgrVecaRinda& veca) {
    const QString& lietotajs = l.LietotajaVards;
    // Fixed before the save, because the insert fills r.isn and a repeated run of the body would
    // otherwise take the new line for an edited one.
    const bool jauna = r.isn == 0;
    PrasitTiesibas(l, RakstitajaVeids::Atgriezsana, jauna ? Darbiba::Jauns : Darbiba::Labot);
    const double zime = AtgrKustibasZime(g.virziens);
    const QDateTime tagad = core::now();
    const auto kustiba = [&](int prece, double daudzums) {
        ZovadeKustibaProc(c, prece, g.nodala, 1, daudzums, g.nelegaliz, g.datums);
    };
    db::Params p = arVertibas(r, g.isn);
    p.set(QStringLiteral("EDITDAT"), tagad);
    p.set(QStringLiteral("EDITKODS"), lietotajs);
    QString izmainas;
    // Built before the UPDATE, while the table still holds the old values. The lookup gives the
    // new value of a column, or nothing for a column this save does not set.
    if (!jauna)
        izmainas = IzmainuSaraksts(sesija, QStringLiteral("O_ATGPRC"), r.isn, [&p](const QString& k) {
            for (const auto& [n, v] : p.items())
                if (n == k) return std::optional<db::Value>(v);
            return std::optional<db::Value>();
        });

    // the deposit packaging of the goods, read before anything is written
    int tara = 0;
    double taraDaudz = 0;
    if (jauna) {
        db::Query q(
            c, QStringLiteral("SELECT ISDEPOZITATARA, DEPOZITATARADAUDZUMS FROM N_KLPREC WHERE ISN = :P"));
        q.setParam(u"P", r.prece);
        q.open();
        if (!q.eof()) {
            tara = q.field(0).asInt();
            taraDaudz = q.field(1).asDouble();
        }
    }
    AtgrRinda t;
    int taraIsn = 0;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // A repeated run must not keep the packaging key of an attempt that was rolled back, or a
        // log row would name a line that does not exist.
        taraIsn = 0;
        if (jauna) {
            p.set(QStringLiteral("IEVDAT"), tagad);
            p.set(QStringLiteral("IEVKODS"), lietotajs);
            r.isn = arIevietot(c, arInsertSql, p);
            kustiba(r.prece, zime * r.daudzums);
            // Only a key above 1 counts as packaging; 0 and 1 add no second line.
            if (tara > 1) {
                t = {};
                t.prece = tara;
                AtgrAizpilditNoZovade(c, l, f, t, g);
                // Packaging per unit times the returned quantity, with at least one per unit: 2
                // per unit and 5 returned give 10, while 0 per unit gives 5.
                t.daudzums = (taraDaudz < 1 ? 1 : taraDaudz) * r.daudzums;
                // the packaging's own suggested price, as the price field would offer it
                const AtgrCenuPiedavajums cp = AtgrPiedavatCenas(c, tara, g.klients, g.nodala, g.virziens, 0);
                if (cp.indekss < cp.cenas.size())
                    t.cena = core::parseNumber(cp.cenas[cp.indekss]).value_or(0);
                if (cp.indekss < cp.valutas.size()) t.valuta = cp.valutas[cp.indekss];
                t.valKurss = 1;
                db::Params tp = arVertibas(t, g.isn);
                // The automatically added line carries no stamps, but the shared insert names
                // these columns, so they are bound as nulls.
                for (const char* k : {"IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"})
                    tp.set(QString::fromLatin1(k), db::Value());
                taraIsn = arIevietot(c, arInsertSql, tp);
                kustiba(tara, zime * t.daudzums);
            }
            AtgrIeliekNodalasKontejumus(c, g.isn, {});
        } else {
            // The old movement is taken back with the old goods and quantity, because either may
            // have been edited. Changing 5 to 3 books the opposite of 5 and then 3. An old line
            // without goods or quantity has nothing to take back.
            if (veca.prece != 0 && veca.daudzums != 0) kustiba(veca.prece, -zime * veca.daudzums);
            kustiba(r.prece, zime * r.daudzums);
            // Set only here, since the insert has no :ISN placeholder.
            p.set(QStringLiteral("ISN"), r.isn);
            // A line without creation stamps, such as a packaging line, takes the editor and time
            // of this edit as its creation stamps; existing ones stay.
            db::Query u(c,
                        QStringLiteral(
                            "UPDATE O_ATGPRC SET ISATGPAV=:ISATGPAV, ISPRECE=:ISPRECE, ISSERTIF=:ISSERTIF, "
                            "IS3DVIETA=:IS3DVIETA, DAUDZUMS=:DAUDZUMS, CENA=:CENA, PIECENOJ=:PIECENOJ, "
                            "IEP_CENA=:IEP_CENA, NODOKLIS=:NODOKLIS, VALUTA=:VALUTA, VAL_KURSS=:VAL_KURSS, "
                            "PVN_REVERSS=:PVN_REVERSS, DEBETS=:DEBETS, KREDITS=:KREDITS, EDITDAT=:EDITDAT, "
                            "EDITKODS=:EDITKODS, "
                            "IEVDAT=COALESCE(IEVDAT, :EDITDAT), IEVKODS=COALESCE(NULLIF(IEVKODS, ''), "
                            ":EDITKODS) WHERE ISN=:ISN"));
            for (const auto& [n, v] : p.items())
                u.setParam(n, v);
            u.exec();
        }
    });
    if (jauna) {
        InsertOperacija(sesija, QStringLiteral("J"), g.numurs, QStringLiteral("O_ATGPRC"), g.datums, r.isn,
                        arPiezime(r), {}, r.prece);
        if (taraIsn)
            InsertOperacija(sesija, QStringLiteral("J"), g.numurs, QStringLiteral("O_ATGPRC"), g.datums,
                            taraIsn, arPiezime(t), {}, t.prece);
    } else {
        InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), g.numurs, QStringLiteral("O_ATGPRC"), g.datums,
                                  r.isn, r.artikuls, izmainas);
    }
    return r.isn;
}

AtgrKluda AtgrIMEIRindas(TMainFormDati& sesija, db::Connection& c, const AtgrRinda& veidne,
                         const AtgrRindasGalva& g, const std::vector<qint64>& sertifikati) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Jauns);
    // An empty list counts as success and skips the line check.
    if (sertifikati.empty()) return {};
    AtgrRinda r = veidne;
    r.isn = 0;
    // Set before the check, which refuses a quantity of 0, so the template's own quantity does not
    // matter.
    r.daudzums = 1;
    // One check serves all lines, since they differ only in the certificate. It also fills r.cena
    // and r.valKurss, which every insert below uses.
    if (const AtgrKluda k = AtgrParbZovadeDatus(c, r, g); k.nr != 0) return k;
    const double zime = AtgrKustibasZime(g.virziens);
    std::vector<int> atslegas;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        atslegas.clear();
        for (const qint64 s : sertifikati) {
            r.sertifikats = int(s);
            db::Params p = arVertibas(r, g.isn);
            for (const char* k : {"IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"})
                p.set(QString::fromLatin1(k), db::Value());
            atslegas.push_back(arIevietot(c, arInsertSql, p));
            // Each line has quantity 1, so the bare sign is the whole movement.
            ZovadeKustibaProc(c, r.prece, g.nodala, 1, zime, g.nelegaliz, g.datums);
        }
    });
    for (const int k : atslegas)
        InsertOperacija(sesija, QStringLiteral("J"), g.numurs, QStringLiteral("O_ATGPRC"), g.datums, k, {},
                        {}, r.prece);
    return {};
}

void AtgrDzestRindas(TMainFormDati& sesija, db::Connection& c, const AtgrRindasGalva& g,
                     const std::vector<int>& rindas) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Dzest);
    // Keeps what the log needs, since the row can no longer be read once it is deleted.
    struct Dzesta {
        int isn = 0, prece = 0;
        double daudzums = 0;
        QString artikuls;
    };
    std::vector<Dzesta> dzestas;
    const double zime = AtgrKustibasZime(g.virziens);
    rakstitaji::SaglabatAtkartojot(c, [&] {
        dzestas.clear();
        for (const int isn : rindas) {
            // The return's key in the condition makes a line of another return come back empty and
            // be skipped; the DELETE below relies on this, as it goes by the line key alone. The
            // LEFT JOIN still finds lines whose goods card is gone.
            db::Query q(c,
                        QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, P.ARTIKULS FROM O_ATGPRC L LEFT JOIN "
                                       "N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISN = :ISN AND "
                                       "L.ISATGPAV = :H"));
            q.setParam(u"ISN", isn);
            q.setParam(u"H", g.isn);
            q.open();
            if (q.eof()) continue;
            Dzesta d{isn, q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asString()};
            q.close();
            // The reversed sign undoes the movement of the save, using the quantity stored in the
            // row: a line of 4 saved with +4 is booked with -4.
            ZovadeKustibaProc(c, d.prece, g.nodala, 1, -zime * d.daudzums, g.nelegaliz, g.datums);
            db::Query x(c, QStringLiteral("DELETE FROM O_ATGPRC WHERE ISN = :ISN"));
            x.setParam(u"ISN", isn);
            x.exec();
            PasutijumaAtkrausana(sesija, g.klients, d.prece, isn, d.daudzums, false);
            dzestas.push_back(d);
        }
    });
    // Only lines that were found and deleted are logged, not every key that was asked for.
    for (const Dzesta& d : dzestas)
        InsertOperacija(sesija, QStringLiteral("D"), g.numurs, QStringLiteral("O_ATGPRC"), g.datums, d.isn,
                        d.artikuls, {}, d.prece);
}
