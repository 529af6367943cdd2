/*
 * Issues a whole transfer as one outgoing waybill to a client. Checks that need no writing come
 * first and return a message; numbering, header, lines and the mark on the transfer then share one
 * unit that is saved or undone together and may be run again after a conflict. Stock is read
 * before the first line and reduced in memory as lines are written, so lines of the same goods
 * compete for what is left. Quantities cut short are listed in Mazak without stopping the issue.
 */
#include "common/aprekini/KlprecInfo.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "sesija/Atlikumi.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <algorithm>

namespace {

QString izTl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// Ends the unit: everything written in it is undone; an empty message when the writer has spoken.
class PardosanaAtteikta : public core::Error {
public:
    explicit PardosanaAtteikta(const QString& m) : core::Error(m) {}
};

// The whole trimmed text has to be a number: " 12 " gives 12, while "12a" and an empty text give
// nothing. Callers rebuild the text from the number, so "0012" goes on as "12".
std::optional<qint64> veselsSkaitlis(const QString& teksts) {
    bool ok = false;
    const qint64 n = teksts.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString nevesels(const QString& teksts) {
    return izTl("IzrakstitVisu", "btIzrakstitClick2", "Pavadzīmes numurs \"%1\" nav vesels skaitlis !!!")
        .arg(teksts.trimmed());
}

// Filled by position from the line query further down, so the order of the fields has to match the
// values there. Two swapped doubles would compile without a word.
struct PRinda {
    int Isn = 0, Prece = 0, Sertifikats = 0;
    double Cena = 0, Daudzums = 0, PardCena = 0, Nodoklis = 0;
    bool Pakalpojums = false;
    QString Artikuls;
};

// The department's counter 1 or 2, advanced in the caller's unit; the transfer's number when empty.
std::pair<QString, QString> nodalasNumurs(db::Connection& c, int skaititajs, int nodala,
                                          const QString& parvNumurs) {
    // the column names come from this fixed pair only
    const QString nr = skaititajs == 2 ? QStringLiteral("OUTPZNR_2") : QStringLiteral("OUTPZNR_1");
    const QString ser = skaititajs == 2 ? QStringLiteral("OUTPZSERIJA_2") : QStringLiteral("OUTPZSERIJA_1");
    // Takes a number by reading the counter and raising it on condition that it still holds the
    // text read. A counter of "41" returns 41 and stores "42"; if another user moved it in
    // between, no row is updated and the loop reads again.
    for (;;) {
        db::Query q(c, QStringLiteral("SELECT %1, %2 FROM N_DEPART WHERE ISN=:ISN").arg(nr, ser));
        q.setParam(u"ISN", nodala);
        q.open();
        const QString teksts = q.eof() ? QString() : q.field(0).asString();
        const QString serija = q.eof() ? QString() : q.field(1).asString();
        q.close();
        // A missing department row ends here as well: both cases fall back to the transfer's
        // number with an empty series.
        if (teksts.trimmed().isEmpty()) return {parvNumurs, QString()};
        const auto m = veselsSkaitlis(teksts);
        // The caller's unit is already open, so the refusal has to be an exception: it undoes the
        // unit and reaches the user as a message.
        if (!m) throw PardosanaAtteikta(nevesels(teksts));
        // only over the value read: a counter moved meanwhile is read again
        db::Query u(c,
                    QStringLiteral("UPDATE N_DEPART SET %1=:NUMURS WHERE ISN=:ISN AND %1=:VECAIS").arg(nr));
        u.setParam(u"NUMURS", QString::number(*m + 1));
        u.setParam(u"ISN", nodala);
        // The text exactly as read, spaces included; a trimmed or reformatted value might not
        // match the stored one, and the loop would not end.
        u.setParam(u"VECAIS", teksts);
        u.exec();
        if (u.rowsAffected() == 1) return {QString::number(*m), serija};
    }
}

// Choice 0 is the line's selling price, 1 its CENA, and from 2 on a row of the goods' price list:
// 2 reads row 0, 4 reads row 2. SpecCenuRezims takes row 0 for any of the list choices. A row that
// is absent or holds no value falls back to the selling price.
double izveletaCena(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const ParvPardosana& p,
                    const PRinda& r, int nodala) {
    if (p.CenasIzvele == 0) return r.PardCena;
    if (p.CenasIzvele == 1) return r.Cena;
    TN_KlprecInfo info(c, l, f, r.Prece);
    // The department and date have to be set before AkcijasCena(), as the price list is read right
    // after that call.
    info.ISNODALA = nodala;
    info.DATUMS = p.Sodien.startOfDay();
    info.AkcijasCena();
    const int i = p.SpecCenuRezims ? 0 : p.CenasIzvele - 2;
    const QStringList& s = *info.CenuSaraksts;
    if (i < 0 || i >= s.size()) return r.PardCena;
    const auto v = TN_KlprecInfo::RindasVertiba(s[i]);
    // List prices include tax, which is taken off here: 24.20 at 21 % gives 24.20 / 1.21 = 20.00.
    return v ? *v / (1 + r.Nodoklis / 100) : r.PardCena;
}

} // namespace

// On success Pavadzime holds the new waybill's key, and Mazak may still list reduced lines. On
// refusal Pavadzime is 0 and Zinojums tells why, or is empty when the writer has already shown its
// own message.
ParvPardosanasIznakums ParvIzrakstitVisu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                         const ParvPardosana& p) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    ParvPardosanasIznakums iz;
    if (p.Klients <= 0) {
        iz.Zinojums = izTl("IzrakstitVisu", "btIzrakstitClick1", "Nav izvēlēts klients !!!");
        return iz;
    }
    int nodala = 0, masina = 0;
    QString parvNumurs;
    {
        db::Query q(c, QStringLiteral(
                           "SELECT ISNODALAUZ, NR_PAVADZ, ISMASINA, ISPAVOUT FROM O_PARPAV WHERE ISN=:ISN"));
        q.setParam(u"ISN", p.Parvietosana);
        q.open();
        if (q.eof()) {
            iz.Zinojums =
                izTl("IzrakstitVisu", "btIzrakstitClick3", "Pārvietošanas pavadzīme nav atrasta !!!");
            return iz;
        }
        // The key is stored by the UPDATE at the end of a successful issue, so a transfer is not
        // issued a second time.
        if (q.field(u"ISPAVOUT").asInt() >= 1) {
            iz.Zinojums = izTl("o_parpav", "ParvIzrVisu", "Visa pavadzīme jau ir izrakstīta !!!");
            return iz;
        }
        // a transfer without lines has its department, number and vehicle all the same
        nodala = q.field(u"ISNODALAUZ").asInt();
        parvNumurs = q.field(u"NR_PAVADZ").asString();
        masina = q.field(u"ISMASINA").asInt();
    }
    // The day tested is the one the waybill will carry, not the transfer's own date.
    if (!DienaNavBloketa(c, p.Sodien)) {
        iz.Zinojums = izTl("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
        return iz;
    }
    QString tipets;
    // Sources 0 and 2 are typed numbers, 1 is the transfer's number, 3 and 4 are the department's
    // counters. Typed ones are checked here, before the unit opens, so a plain return is enough.
    if (p.NumuraAvots == 0 || p.NumuraAvots == 2) {
        const QString& t = p.NumuraAvots == 0 ? p.Numurs1 : p.Numurs2;
        const auto n = veselsSkaitlis(t);
        if (!n) {
            iz.Zinojums = nevesels(t);
            return iz;
        }
        tipets = QString::number(*n);
    }
    std::vector<PRinda> rindas;
    {
        // The order by key decides who gets scarce stock: earlier lines are served first.
        db::Query q(c, QStringLiteral("SELECT L.ISN, L.ISPRECE, L.CENA, L.DAUDZUMS, L.ISSERTIF, L.PARD_CENA, "
                                      "K.NODOKLIS, K.PAKALPOJ, K.ARTIKULS FROM O_PARPRC L JOIN N_KLPREC K ON "
                                      "K.ISN = L.ISPRECE WHERE L.ISPARVPAV = :ISN ORDER BY L.ISN"));
        q.setParam(u"ISN", p.Parvietosana);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back(
                {q.field(u"ISN").asInt(), q.field(u"ISPRECE").asInt(), q.field(u"ISSERTIF").asInt(),
                 q.field(u"CENA").asDouble(), q.field(u"DAUDZUMS").asDouble(),
                 q.field(u"PARD_CENA").asDouble(), q.field(u"NODOKLIS").asDouble(),
                 q.field(u"PAKALPOJ").asString() == QLatin1String("T"), q.field(u"ARTIKULS").asString()});
    }
    try {
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            // The body may run again after a conflict, and shortages noted by the abandoned run
            // would otherwise be listed twice.
            iz.Mazak.clear();
            // Leaving the block before commit() undoes everything written below, including an
            // advanced department counter, so a refused waybill uses up no number.
            db::SaveScope save(c);
            QString numurs = parvNumurs, serija;
            if (p.NumuraAvots == 0 || p.NumuraAvots == 2) {
                numurs = tipets;
                serija = p.Serija;
            } else if (p.NumuraAvots == 3 || p.NumuraAvots == 4) {
                // Sources 3 and 4 become counters 1 and 2. They belong to the receiving
                // department, which is the one issuing this waybill.
                std::tie(numurs, serija) = nodalasNumurs(c, p.NumuraAvots - 2, nodala, parvNumurs);
            }
            // The transfer's own number, source 1, is used unchanged; numbers from the other
            // sources are passed on together with their series.
            if (p.NumuraAvots != 1) numurs = PZNumursKaSerija(c, numurs, serija);
            // The stock read before the waybill starts, less what its lines take, as their stock rows move
            // only as the save's last step: a certificate's stock where the settings say so (less its own
            // lines), else the goods' whole stock (less all its lines).
            const auto atslega = [&](const PRinda& r) {
                return PieejamieAtlikumi::Atslega{r.Prece, 0,
                                                  p.SertAtlikums && r.Sertifikats > 0 ? r.Sertifikats : 0};
            };
            PieejamieAtlikumi pieejamie([&](const PieejamieAtlikumi::Atslega& k) {
                return k.sertifikats > 0
                           ? ZovadeAtlikumsSertifProc(c, nullptr, k.prece, nodala, k.sertifikats, p.Sodien)
                           : TekosaisAtlikums(c, k.prece, nodala, QStringLiteral("K"));
            });
            // all before the first line: a certificate's stock comes from the documents, which would
            // hold the lines written
            {
                std::vector<PieejamieAtlikumi::Atslega> atslegas;
                for (const PRinda& r : rindas)
                    if (!r.Pakalpojums) atslegas.push_back(atslega(r));
                pieejamie.nolasit(std::move(atslegas));
            }
            TO_prcoutTable w(c, l);
            w.ISKLIENT = p.Klients;
            w.ISNODALA = nodala;
            w.ISMASINA = masina > 0 ? masina : 1;
            w.DATUMS = p.Sodien;
            w.NR_PAVADZ = numurs;
            w.PZ_SERIJA = serija;
            w.OperacijuPiezimes = QStringLiteral("IZRAKST NO O_PARPAV Isn=%1").arg(p.Parvietosana);
            const int pav = w.O_PAVOUTInsert();
            // The empty message is deliberate: the unit is undone and the caller gets no second
            // text after the writer's own.
            if (pav <= 0) throw PardosanaAtteikta(QString());
            for (const PRinda& r : rindas) {
                // Services were left out of the stock read above, so they take a constant instead
                // of a lookup.
                const double s = r.Pakalpojums ? PakalpojumaAtlikums : pieejamie.ir(atslega(r));
                if (s <= 0) {
                    iz.Mazak << QStringLiteral("%1: 0 no %2")
                                    .arg(r.Artikuls, core::shortestText(r.Daudzums, u'.'));
                    continue;
                }
                // With 10 in stock and two lines of 6 of the same goods, the first gets 6 and the
                // second min(6, 4) = 4, noted as "4 no 6". A third line finds 0 and is left out
                // with the note above.
                const double daudzums = std::min(r.Daudzums, s);
                if (daudzums < r.Daudzums)
                    iz.Mazak << QStringLiteral("%1: %2 no %3")
                                    .arg(r.Artikuls, core::shortestText(daudzums, u'.'),
                                         core::shortestText(r.Daudzums, u'.'));
                w.ISPRECE = r.Prece;
                w.CENA = izveletaCena(c, l, f, p, r, nodala);
                w.IEP_CENA = r.Cena;
                w.DAUDZUMS = daudzums;
                w.ISSERTIF = r.Sertifikats;
                w.OperacijuPiezimes = QStringLiteral("IZRAKST NO O_PARPRC Isn=%1").arg(r.Isn);
                w.KustetAtlikumu = true;
                w.O_PRCOUTInsert();
                if (w.RindasISN == 0) continue; // refused alone: it moves no stock
                // the goods' whole stock and the stock of the certificate the line was written with, each
                // once, where this waybill's lines read them
                if (pieejamie.nolasits({r.Prece})) pieejamie.panemt({r.Prece}, daudzums);
                // The nolasits() tests limit the reduction to stock that was read in advance; a
                // figure that no line looks at is not touched.
                if (w.ISSERTIF > 0 && pieejamie.nolasits({r.Prece, 0, w.ISSERTIF}))
                    pieejamie.panemt({r.Prece, 0, w.ISSERTIF}, daudzums);
            }
            w.Saglabat();
            // Marks the transfer as issued and blocks it in the same unit, so the waybill and its
            // mark exist together or not at all.
            db::Query u(c,
                        QStringLiteral("UPDATE O_PARPAV SET ISPAVOUT=:ISPAVOUT, PZ_BLOK='T' WHERE ISN=:ISN"));
            u.setParam(u"ISPAVOUT", pav);
            u.setParam(u"ISN", p.Parvietosana);
            u.exec();
            save.commit();
            // Set after the commit, so the caller never receives the key of a waybill that was
            // undone.
            iz.Pavadzime = pav;
        });
    } catch (const PardosanaAtteikta& e) {
        // A run may have noted shortages before it failed; they describe a waybill that does not
        // exist and are dropped.
        iz.Pavadzime = 0;
        iz.Mazak.clear();
        iz.Zinojums = e.message();
    } catch (const rakstitaji::Konflikts& e) {
        // A conflict that gets this far was not settled by running the unit again; the user gets
        // its message and nothing has been written.
        iz.Pavadzime = 0;
        iz.Mazak.clear();
        iz.Zinojums = e.message();
    }
    return iz;
}

// Returns the key of the waybill issued from the transfer, with 0 also for a transfer that does
// not exist; 1 or more means issued, as in the check above.
int ParvLasitPavout(TMainFormDati& sesija, int isn) {
    db::Query q(GalvenaisSavienojums(sesija),
                QStringLiteral("SELECT ISPAVOUT FROM O_PARPAV WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}
