/*
 * Turns a pasted text of header and goods records into orders or sales waybills.
 * LasitAtminasTekstu parses the whole text first, so a malformed record stops the run before
 * anything is written. VeidotNoAtminas then takes one header at a time, resolves its client, agent
 * and department, and writes a document with the goods records of the same number. fmRinda checks
 * and prices each goods record, and what cannot be found is noted in the result while the run goes
 * on. Waybills check stock and are retried as a whole on a conflict; orders do neither.
 */
#include "documents/izrakstisana/importi/FromMemory.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Tiesibas.h"
#include <functional>

namespace {

QString fmTulkot(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("FromMemory"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// Being noreturn, it lets the readers below fall through to their return only with a value that
// was read. The two-argument arg() fills both places at once, so a "%2" inside the pasted record
// stays as it is.
[[noreturn]] void fmNelasams(const QString& ieraksts, const QString& kas) {
    throw core::Error(QStringLiteral("Nevar nolasīt ierakstu \"%1\": %2").arg(ieraksts, kas));
}

// `n` counts from 1, as in the error text, so 8 reads index 7. A field past the end of the record
// comes back from value() empty and fails like any other text that is not a number.
int fmVesels(const QStringList& lauki, int n, const QString& ieraksts) {
    bool ok = false;
    const int v = lauki.value(n - 1).trimmed().toInt(&ok);
    if (!ok) fmNelasams(ieraksts, QStringLiteral("%1. lauks nav vesels skaitlis").arg(n));
    return v;
}

double fmDecimals(const QStringList& lauki, int n, const QString& ieraksts, QChar decimalais) {
    QString t = lauki.value(n - 1).trimmed();
    if (decimalais != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.'))) t.clear(); // not this workstation's number
        t.replace(decimalais, QLatin1Char('.'));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) fmNelasams(ieraksts, QStringLiteral("%1. lauks nav skaitlis").arg(n));
    return v;
}

// Records of a part; blank ones (a ";" before the "#") are passed over.
QStringList fmIeraksti(const QString& dala) {
    QStringList r;
    // Records are kept untrimmed, so an error message quotes them as they were pasted.
    for (const QString& s : dala.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) r << s;
    return r;
}

} // namespace

// In "1,K;#1,A,2,0,5,x;#" the marks stand at 4 and 17: the header part is the four characters
// before the first, the goods part the 12 characters between them. Text after the second mark is
// ignored.
std::optional<AtminasTeksts> LasitAtminasTekstu(const QStringList& rindas, QChar decimalais) {
    const QString teksts = rindas.join(QString());
    const qsizetype pirmais = teksts.indexOf(QLatin1Char('#'));
    if (pirmais < 0 || pirmais + 1 >= teksts.size()) return std::nullopt;
    const qsizetype otrais = teksts.indexOf(QLatin1Char('#'), pirmais + 1);
    if (otrais < 0)
        throw core::Error(QStringLiteral("Preču daļa nebeidzas ar \"#\": nekas netika ierakstīts"));
    AtminasTeksts t;
    for (const QString& ieraksts : fmIeraksti(teksts.left(pirmais))) {
        const QStringList l = ieraksts.split(QLatin1Char(','));
        AtminasGalva g;
        // Only the number is required in a header. The other fields are read with value(), which
        // gives an empty string where the record is shorter.
        g.nr = fmVesels(l, 1, ieraksts);
        g.pvnKods = l.value(1).trimmed();
        g.numurs = l.value(2);
        g.komentars = l.value(3);
        const QString ievadits = l.value(4).trimmed();
        // An empty date is allowed and later becomes today, but one that is present and unreadable
        // rejects the text. Only the first ten characters are parsed, which drops a time written
        // after the date.
        if (!ievadits.isEmpty()) {
            g.ievadits = QDate::fromString(ievadits.left(10), QStringLiteral("dd.MM.yyyy"));
            if (!g.ievadits.isValid()) fmNelasams(ieraksts, QStringLiteral("5. lauks nav datums"));
        }
        g.nodalasKods = l.value(5).trimmed();
        g.agentaKods = l.value(6).trimmed();
        // The size test must come first because at(7) needs the field to exist. A blank field
        // leaves `klients` unset, and the client is then looked up by VAT number.
        if (l.size() >= 8 && !l.at(7).trimmed().isEmpty()) g.klients = fmVesels(l, 8, ieraksts);
        g.strukturvieniba = l.value(8).trimmed();
        t.galvas.push_back(g);
    }
    for (const QString& ieraksts : fmIeraksti(teksts.mid(pirmais + 1, otrais - pirmais - 1))) {
        const QStringList l = ieraksts.split(QLatin1Char(','));
        // Goods records need all six fields, which is what makes the at() calls below valid;
        // further fields are ignored.
        if (l.size() < 6) fmNelasams(ieraksts, QStringLiteral("precei vajag sešus laukus"));
        AtminasPrece p;
        p.nr = fmVesels(l, 1, ieraksts);
        p.artikuls = l.at(1).trimmed();
        p.daudzums = fmDecimals(l, 3, ieraksts, decimalais);
        // The value is dropped but still has to be a number, or the whole text is rejected.
        fmDecimals(l, 4, ieraksts, decimalais); // read and not used
        p.atlaide = fmDecimals(l, 5, ieraksts, decimalais);
        p.komentars = l.at(5);
        t.preces.push_back(p);
    }
    return t;
}

namespace {

struct FmKlients {
    int agents = 0, apmaksasVeids = 0;
    double termins = 0;
};

// A client without a row keeps the zeros: the agent then falls to the default and payment is due
// the same day.
FmKlients fmKlients(db::Connection& c, int klients) {
    FmKlients k;
    db::Query q(c, QStringLiteral("SELECT ISKLAGENTS, ISAPMAKSVEIDS, KONSIGN FROM N_KLIENT WHERE ISN = :K"));
    q.setParam(u"K", klients);
    q.open();
    if (!q.eof()) {
        k.agents = q.field(0).asInt();
        k.apmaksasVeids = q.field(1).asInt();
        k.termins = q.field(2).asDouble();
    }
    return k;
}

// What a goods record's line gets: the goods, its price without VAT and markup, or why not.
struct FmRinda {
    int prece = 0, sertifikats = 1;
    bool pakalpojums = false;
    double nodoklis = 0, cena = 0, piecenojums = 0;
};

// Looks up the article, checks stock and then prices the line. A refusal adds its reason to
// `zinas` and returns nullopt, so the caller skips this line only. A null `atlikumi` turns the
// stock check off.
std::optional<FmRinda> fmRinda(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                               const AtminasPrece& p, int klients, int nodala, PieejamieAtlikumi* atlikumi,
                               QStringList& zinas) {
    TN_KlprecInfo info(c, l, f, p.artikuls, 1);
    if (info.ISN == 0) {
        zinas << fmTulkot("VeidotProcess5", "Artikuls") + QLatin1Char(' ') + p.artikuls + QLatin1Char(' ') +
                     fmTulkot("VeidotProcess4", "nav atrasts!!!");
        return std::nullopt;
    }
    if (atlikumi && info.PAKALPOJ != QLatin1String("T")) {
        const double s = atlikumi->ir({info.ISN});
        // The margin absorbs floating-point noise: with 5 in stock, 5.00005 passes and 5.001 is
        // refused.
        if (s - p.daudzums < -0.0001) {
            zinas << QStringLiteral("%1 Nepietiekošs atlikums = %2").arg(info.GNOS).arg(s, 10, 'f', 2);
            return std::nullopt;
        }
    }
    FmRinda r;
    r.prece = info.ISN;
    r.nodoklis = info.NODOKLIS;
    // Certificate keys below 11 are replaced by 1.
    r.sertifikats = info.ISSERTIF1 >= 11 ? info.ISSERTIF1 : 1;
    r.pakalpojums = info.PAKALPOJ == QLatin1String("T");
    // Cena() is called once these inputs are set, and Atlaide is read after it; keep that order.
    // The record gives its discount as a positive number while the card takes a signed change, so
    // 5 becomes -5.
    info.ISKLIENT = klients;
    info.KLIENTNODALAFLAG = 1;
    info.ISNODALA = nodala;
    info.DATUMS = core::today().startOfDay();
    info.NoklAtlaide = -p.atlaide;
    const double arPvn = info.Cena();
    // The card's price includes VAT and the documents store it without: 12.10 at a rate of 21
    // becomes 10.00.
    r.cena = arPvn / (1 + r.nodoklis / 100);
    r.piecenojums = info.Atlaide;
    return r;
}

} // namespace

AtminasRezultats VeidotNoAtminas(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                 const FirmasIestatijumi& f, const AtminasTeksts& t, bool pasutijumi,
                                 const AtminasNoklusetie& n, ui::IProgress& progress) {
    // every record is a new order or sales waybill
    PrasitTiesibas(l, pasutijumi ? RakstitajaVeids::Pasutijumi : RakstitajaVeids::Izrakstisana,
                   Darbiba::Jauns);
    AtminasRezultats r;
    const QDate sodien = core::today();
    // One check covers the run, since every document is dated today.
    if (!DienaNavBloketa(sesija, sodien)) {
        r.kluda = TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("DatumsBlokets"),
                                QStringLiteral("Datums ir bloķēts !!!"));
        return r;
    }
    // A default vehicle that is not in N_MASINA is replaced by key 1, which is looked up once for
    // all documents.
    const int masina = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_MASINA WHERE ISN = :M"),
                                       {{"M", n.masina}}) > 0
                           ? n.masina
                           : 1;
    progress.setRange(int(t.galvas.size()));
    for (const AtminasGalva& g : t.galvas) {
        progress.step();
        if (progress.cancelled()) {
            r.partraukts = true;
            break;
        }
        // An explicit client key takes precedence over the VAT number. Keys 0 and 1 count as no
        // client, and the header is skipped with a note.
        const int klients = g.klients ? *g.klients : KlientsPecPVNKoda(c, g.pvnKods);
        if (klients <= 1) {
            r.zinas << fmTulkot("VeidotProcess3", "Klients ar PVN reģ.numuru") + QLatin1Char(' ') +
                           g.pvnKods + QLatin1Char(' ') + fmTulkot("VeidotProcess4", "nav atrasts!!!");
            continue;
        }
        const FmKlients k = fmKlients(c, klients);
        const int kodaAgents = g.agentaKods.isEmpty() ? 0 : AgentsPecKoda(c, g.agentaKods);
        // The agent named by the record wins if its key is at least 2, then the client's own if
        // above 10, then the register's default. With no code, a client agent of 25 is used, while
        // one of 7 gives way to the default.
        const int agents = kodaAgents >= 2 ? kodaAgents : k.agents > 10 ? k.agents : n.agents;
        const int kodaNodala = g.nodalasKods.isEmpty() ? 0 : NodalaPecKoda(c, g.nodalasKods, 1);
        const int nodala = kodaNodala >= 2 ? kodaNodala : n.nodala;
        const bool irVieta = !g.strukturvieniba.isEmpty() && g.strukturvieniba != QLatin1String("0");
        const QDate ievadits = g.ievadits.isValid() ? g.ievadits : sodien;

        // each line is checked against `atlikumi` as the lines before it left it (none: no check)
        auto rindas = [&](PieejamieAtlikumi* atlikumi,
                          const std::function<void(const FmRinda&, const AtminasPrece&)>& rakstit) {
            for (const AtminasPrece& p : t.preces)
                if (p.nr == g.nr)
                    if (auto x = fmRinda(c, l, f, p, klients, nodala, atlikumi, r.zinas)) rakstit(*x, p);
        };

        // the entry date the record names; the table is one of the two fixed above
        auto ievadit = [&](const QString& tabula, int atslega) {
            db::Query u(c, QStringLiteral("UPDATE %1 SET IEVDAT = :D WHERE ISN = :K").arg(tabula));
            u.setParam(u"D", ievadits).setParam(u"K", atslega);
            u.exec();
        };
        // the header fields both writers take alike
        auto galva = [&](auto& w) {
            w.ISKLIENT = klients;
            w.ISAGENTS = agents;
            w.ISNODALA = nodala;
            w.NR_PAVADZ = g.numurs;
            w.DATUMS = sodien;
            // The client's term is in days, and a fraction is cut off by the cast.
            w.APM_LIDZ = sodien.addDays(qint64(k.termins));
            w.ISAPMAKSVEIDS = k.apmaksasVeids;
            w.KOMENTARS = g.komentars;
        };
        int atslega = 0;
        if (pasutijumi) {
            TO_paspavTable w(c, l);
            galva(w);
            w.PIEGADPIRCEJS = 2;
            w.ISKLSTRV = irVieta ? g.strukturvieniba.toInt() : 0;
            // The header goes in first because its key is needed for the entry date and the
            // result.
            w.O_PASPAVInsert();
            atslega = w.ISPASPAV;
            rindas(nullptr, [&](const FmRinda& x, const AtminasPrece& p) {
                // The same writer object serves every line, so the article texts are cleared to
                // keep the previous line's from carrying over.
                w.ARTIKULS.clear();
                w.ARTIKULS2.clear();
                w.ISPRECE = x.prece;
                w.ISSERTIF = x.sertifikats;
                w.DAUDZUMS = p.daudzums;
                w.APSTIPRIN_DAUDZ = p.daudzums;
                w.CENA = x.cena;
                w.PIECENOJ = x.piecenojums;
                w.PIEZIMES = p.komentars;
                w.O_PASPRCInsert();
                if (w.RindasISN != 0) ++r.rindas;
            });
            ievadit(QStringLiteral("O_PASPAV"), atslega);
            w.Saglabat();
        } else {
            // the waybill is one unit, undone whole and written again when another workstation holds a
            // stock row of it: what an attempt counted and noted is set back before the next
            const int rindasBija = r.rindas;
            const qsizetype zinasBija = r.zinas.size();
            // The stock list, the writer and the key are made anew on each attempt, so only the
            // last attempt's key reaches the result. If 3 notes existed before and a failed
            // attempt added 2, the loop cuts the list back to 3.
            rakstitaji::AtkartotPecKonflikta(c, [&] {
                r.rindas = rindasBija;
                while (r.zinas.size() > zinasBija)
                    r.zinas.removeLast();
                // the current stock less what the waybill's lines take: their stock rows move only as the
                // save's last step, so a goods item's stock read at its first line is its stock from before
                // them
                PieejamieAtlikumi atlikumi = TekosieAtlikumi(c, nodala);
                TO_prcoutTable w(c, l);
                galva(w);
                w.ISMASINA = masina;
                // A waybill stores the address text of the client's place, whereas an order keeps
                // its key.
                if (irVieta)
                    w.ADRESEFREE =
                        db::scalar<QString>(c, QStringLiteral("SELECT ADRESE FROM N_KL_STRV WHERE ISN = :S"),
                                            {{"S", g.strukturvieniba.toInt()}});
                w.O_PAVOUTInsert();
                atslega = w.ISPAVOUT;
                rindas(&atlikumi, [&](const FmRinda& x, const AtminasPrece& p) {
                    w.ARTIKULS.clear();
                    w.ARTIKULS2.clear();
                    w.ISPRECE = x.prece;
                    w.ISSERTIF = x.sertifikats;
                    w.DAUDZUMS = p.daudzums;
                    w.CENA = x.cena;
                    w.SaglabatCenu = true;
                    w.ATLAIDE = x.piecenojums;
                    w.PRECKOMENT = p.komentars;
                    w.KustetAtlikumu = true;
                    w.O_PRCOUTInsert();
                    if (w.RindasISN == 0) return; // refused alone: it moves no stock
                    // Taken only after the line was accepted. With 10 in stock and two lines of 6,
                    // the first leaves 4 and the second is refused. Services are not checked, so
                    // they take nothing.
                    if (!x.pakalpojums) atlikumi.panemt({x.prece}, p.daudzums);
                    ++r.rindas;
                });
                ievadit(QStringLiteral("O_PAVOUT"), atslega);
                w.Saglabat();
            });
        }
        // The document counts even if all of its lines were refused, because its header was
        // written before them.
        r.dokumenti.push_back(atslega);
    }
    return r;
}
