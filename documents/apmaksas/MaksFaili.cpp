/*
 * Turns payment orders into the bytes of a bank import file, in one of five layouts, and returns
 * them without writing to disk. Pain001Fails checks its whole input first and gives no file if
 * anything is refused. TeleHansaNetFails leaves out an order without an account and reports it,
 * while the other three write every order they are given. Line builders or local lambdas gather
 * the text, FailaVertiba cleans each value on its way in, and the encoding follows the layout:
 * UTF-8 with a byte order mark for two of them, code page 1257 for the rest.
 */
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "documents/apmaksas/MaksUzdevumi.h"
#include "platform/core/CodePage.h"
#include "platform/core/Fixed4.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Gives an amount with two decimals by way of the stored fixed-point form. The pain.001 sums go
// through the same form, so the control total and the single amounts are rounded alike.
QString summaPunkts(double x) {
    return core::storedAmount(x).toText(2);
}

// Lines indented two blanks a step, each ending in CR LF.
class XmlRindas {
public:
    void rinda(int solis, const QString& t) {
        m_t += QString(solis * 2, QLatin1Char(' ')) + t + QStringLiteral("\r\n");
    }
    // Writes a whole element on one line. The value is escaped here, so callers pass it raw;
    // escaping it earlier would turn "&" into "&amp;amp;". The tag may carry attributes, as the
    // closing tag takes just the part before the first blank: InstdAmt Ccy="EUR" is closed as
    // InstdAmt.
    void lapa(int solis, const QString& tags, const QString& vertiba) {
        rinda(solis, QLatin1Char('<') + tags + QLatin1Char('>') + FailaVertiba(vertiba, true) +
                         QStringLiteral("</") + tags.section(QLatin1Char(' '), 0, 0) + QLatin1Char('>'));
    }
    // Opens an element whose children follow on their own lines. Nothing tracks the nesting, so
    // each call needs a matching beigt with the bare name, without the attributes given here, or
    // the XML is not well formed.
    void sakt(int solis, const QString& tags) { rinda(solis, QLatin1Char('<') + tags + QLatin1Char('>')); }
    void beigt(int solis, const QString& tags) {
        rinda(solis, QStringLiteral("</") + tags + QLatin1Char('>'));
    }
    // The three leading bytes are the UTF-8 byte order mark. They are put on once, when the
    // finished text is encoded, so this call comes last.
    QByteArray utf8ArZimi() const { return QByteArrayLiteral("\xEF\xBB\xBF") + m_t.toUtf8(); }

private:
    QString m_t;
};

} // namespace

// Makes a value fit for one line of a file. CR and LF each become one blank, so the length stays
// the same and "a", CR, LF, "b" gives two blanks between the letters. Without this a line break in
// a name would split a field in the line-based layouts. Escaping comes last and lengthens the
// text, so callers cut to a field's limit before the value gets here.
QString FailaVertiba(const QString& teksts, bool xml) {
    QString t = teksts;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!xml) return t;
    // the other control characters cannot stand in XML at all
    for (QChar& ch : t)
        if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) ch = QLatin1Char(' ');
    return t.toHtmlEscaped();
}

namespace {

// The forms the pain.001.001.03 schema allows. An account is the IBAN with its blanks taken out and
// in upper case, a bank code the BIC in upper case; empty when the value cannot be one.
QString painIban(const QString& konts) {
    // Two letters, two digits, then 1 to 30 letters or digits, so 5 to 34 characters in all. The
    // form alone is tested; the check digits are not computed. Upper case and the removal of
    // blanks come first, so "lv12 abcd 345" is accepted as "LV12ABCD345".
    static const QRegularExpression iban(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{1,30}$"));
    QString t = konts.toUpper();
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return iban.match(t).hasMatch() ? t : QString();
}

QString painBic(const QString& kods) {
    // Eight characters, or eleven with a branch part. Outer blanks are trimmed but an inner one
    // makes the match fail, unlike in painIban.
    static const QRegularExpression bic(QStringLiteral("^[A-Z]{6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})?$"));
    const QString t = kods.trimmed().toUpper();
    return bic.match(t).hasMatch() ? t : QString();
}

// Accepts a text of exactly garums letters A to Z, trimmed and put in upper case; anything else
// gives an empty string, which painKludas reads as a refusal. With garums 3, " eur" gives "EUR"
// and "EU1" gives nothing.
QString painBurti(const QString& t, int garums) {
    const QRegularExpression kods(QStringLiteral("^[A-Z]{%1}$").arg(garums));
    const QString u = t.trimmed().toUpper();
    return kods.match(u).hasMatch() ? u : QString();
}

// A blank currency counts as euro, while a filled but malformed one gives an empty string and so
// is refused rather than replaced. The upper case matters later: Pain001Fails compares the result
// with "EUR" to choose SEPA.
QString painValuta(const MaksUzdevums& m) {
    return m.valuta.trimmed().isEmpty() ? QStringLiteral("EUR") : painBurti(m.valuta, 3);
}

// Works as painValuta does, with "LV" for a blank country and two letters instead of three.
QString painValsts(const MaksUzdevums& m) {
    return m.valstsKods.trimmed().isEmpty() ? QStringLiteral("LV") : painBurti(m.valstsKods, 2);
}

// A name, address or text for the file: the characters a bank's file must not carry become blanks
// as before, but "&", "<" and ">" stay, to be escaped as XML.
QString painTeksts(const QString& t) {
    QString r = AizvietotSpeczimes(t);
    // The three characters are put back by position, which relies on AizvietotSpeczimes replacing
    // one character with one. The second bound keeps the index inside the result should it come
    // back shorter.
    for (qsizetype i = 0; i < t.size() && i < r.size(); ++i)
        if (t.at(i) == QLatin1Char('&') || t.at(i) == QLatin1Char('<') || t.at(i) == QLatin1Char('>'))
            r[i] = t.at(i);
    return r;
}

// Each transaction's reference: its order's number, made unique in the file by a suffix where two
// orders share one; at most 35 characters.
QStringList painAtsauces(const QList<MaksUzdevums>& u) {
    // The result holds one reference per order, in the order of the input, because Pain001Fails
    // looks them up by the same index.
    QStringList ids;
    QSet<QString> aiznemti;
    for (const MaksUzdevums& m : u) {
        const QString nr = m.numurs.trimmed().left(35);
        QString id = nr;
        // The suffix is counted up until the reference is free. Three orders numbered 17 get "17",
        // "17-2" and "17-3"; if an order's own number is "17-2" and that is already taken, it
        // becomes "17-2-2". The number is shortened to make room: one of 35 characters keeps 33
        // before "-2".
        for (int n = 2; aiznemti.contains(id); ++n) {
            const QString piedeklis = QStringLiteral("-%1").arg(n);
            id = nr.left(35 - piedeklis.size()) + piedeklis;
        }
        aiznemti.insert(id);
        ids << id;
    }
    return ids;
}

// What keeps the order out of a valid file, each reason in a few words.
QStringList painKludas(const MaksUzdevums& m) {
    // Gathers every reason instead of stopping at the first, so the user can correct an order in
    // one go. An empty list means the order may be written, and Pain001Fails relies on that later
    // when it writes painIban, painBic, painValuta and painValsts results without testing them
    // again.
    QStringList k;
    if (m.numurs.trimmed().isEmpty()) k << QStringLiteral("nav numura");
    if (m.klients.trimmed().isEmpty()) k << QStringLiteral("nav saņēmēja nosaukuma");
    // A missing value and a malformed one get different messages, and the malformed one is quoted
    // so that the user can find it.
    if (m.konts.trimmed().isEmpty())
        k << QStringLiteral("nav saņēmēja konta");
    else if (painIban(m.konts).isEmpty())
        k << QStringLiteral("saņēmēja konts \"%1\" nav IBAN").arg(m.konts);
    if (m.bankasKods.trimmed().isEmpty())
        k << QStringLiteral("nav saņēmēja bankas BIC koda");
    else if (painBic(m.bankasKods).isEmpty())
        k << QStringLiteral("saņēmēja bankas kods \"%1\" nav BIC").arg(m.bankasKods.trimmed());
    // The sign is tested after rounding, so a tiny negative remainder that rounds to zero is not
    // refused.
    if (core::roundMoney(m.summa) < 0) k << QStringLiteral("negatīva summa %1").arg(summaPunkts(m.summa));
    if (painValuta(m).isEmpty())
        k << QStringLiteral("valūta \"%1\" nav valūtas kods").arg(m.valuta.trimmed());
    if (painValsts(m).isEmpty())
        k << QStringLiteral("valsts \"%1\" nav divu burtu valsts kods").arg(m.valstsKods.trimmed());
    return k;
}

} // namespace

QByteArray Pain001Fails(const QList<MaksUzdevums>& u, const MaksFailaVide& v, QStringList& atteikumi) {
    // Cleared first, so that the list speaks of this call alone; below, its being empty is the
    // test for whether the file may be made.
    atteikumi.clear();
    if (u.isEmpty()) atteikumi << QStringLiteral("Nav atzīmēts neviens maksājuma uzdevums");
    const QString firmasIban = painIban(v.konts.konts), firmasBic = painBic(v.konts.kods);
    if (v.firma.nosaukums.trimmed().isEmpty()) atteikumi << QStringLiteral("Nav ievadīts firmas nosaukums");
    // The length is measured on the untrimmed number, and 35 is also the limit applied when the
    // number is written, so a number that passes here is never shortened there.
    if (v.firma.regNr.trimmed().isEmpty() || v.firma.regNr.size() > 35)
        atteikumi << QStringLiteral("Nav ievadīts firmas reģistrācijas numurs");
    if (firmasIban.isEmpty()) atteikumi << QStringLiteral("Firmas konts \"%1\" nav IBAN").arg(v.konts.konts);
    if (firmasBic.isEmpty())
        atteikumi << QStringLiteral("Firmas bankas kods \"%1\" nav BIC").arg(v.konts.kods.trimmed());
    for (const MaksUzdevums& m : u) {
        const QStringList k = painKludas(m);
        if (k.isEmpty()) continue;
        // An order without a number cannot be named by it, so the message falls back on its date
        // and payee.
        const QString nr = m.numurs.trimmed();
        atteikumi << (nr.isEmpty() ? QStringLiteral("Maksājuma uzdevums bez numura (%1, %2): ")
                                         .arg(m.datums.toString(QStringLiteral("dd.MM.yyyy")), m.klients)
                                   : QStringLiteral("Maksājuma uzdevums %1: ").arg(nr)) +
                         k.join(QStringLiteral(", "));
    }
    // All or nothing: a single refused order stops the whole file. The caller gets empty bytes and
    // the reasons in atteikumi.
    if (!atteikumi.isEmpty()) return {};
    // the bank checks it against the sum of the amounts as written
    const core::Fixed4 kontrole = core::sumStored(u, [](const MaksUzdevums& m) { return m.summa; });
    XmlRindas x;
    x.rinda(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    x.sakt(0, QStringLiteral("Document xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\""));
    x.sakt(1, QStringLiteral("CstmrCdtTrfInitn"));
    x.sakt(2, QStringLiteral("GrpHdr"));
    // The caller's identifier wins, cut to 35 characters; without one, the time down to the second
    // gives fourteen digits.
    x.lapa(3, QStringLiteral("MsgId"),
           v.zinojumaId.isEmpty() ? v.tagad.toString(QStringLiteral("yyyyMMddHHmmss"))
                                  : v.zinojumaId.left(35));
    x.lapa(3, QStringLiteral("CreDtTm"), v.tagad.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    // The count and the control sum cover the whole list. They match the body because no order is
    // skipped after the checks above. Amounts in different currencies are added as plain numbers.
    x.lapa(3, QStringLiteral("NbOfTxs"), QString::number(u.size()));
    x.lapa(3, QStringLiteral("CtrlSum"), kontrole.toText(2));
    // the firm as initiating party and as debtor; the debtor's number names its scheme
    const auto firma = [&](const QString& tags, bool shema) {
        // The step is fixed at 3, which suits both places of use, since GrpHdr and PmtInf both
        // stand at step 2. The lambda writes into x by reference, so it must be called exactly
        // where the block belongs.
        x.sakt(3, tags);
        x.lapa(4, QStringLiteral("Nm"), v.firma.nosaukums.left(140));
        x.sakt(4, QStringLiteral("Id"));
        x.sakt(5, QStringLiteral("OrgId"));
        x.sakt(6, QStringLiteral("Othr"));
        x.lapa(7, QStringLiteral("Id"), v.firma.regNr.left(35));
        if (shema) {
            x.sakt(7, QStringLiteral("SchmeNm"));
            x.lapa(8, QStringLiteral("Cd"), QStringLiteral("TXID"));
            x.beigt(7, QStringLiteral("SchmeNm"));
        }
        x.beigt(6, QStringLiteral("Othr"));
        x.beigt(5, QStringLiteral("OrgId"));
        x.beigt(4, QStringLiteral("Id"));
        x.beigt(3, tags);
    };
    firma(QStringLiteral("InitgPty"), false);
    x.beigt(2, QStringLiteral("GrpHdr"));
    const QStringList atsauces = painAtsauces(u);
    for (qsizetype i = 0; i < u.size(); ++i) {
        const MaksUzdevums& m = u.at(i);
        const QString& nr = atsauces.at(i);
        // a euro transfer goes as SEPA, its charges shared at the service level; another currency
        // leaves both to the bank
        const bool sepa = painValuta(m) == QLatin1String("EUR");
        // Each order gets a payment block of its own, which is why the inner count is 1 and the
        // inner control sum is the order's amount. The schema fixes the sequence of the elements,
        // so a new one has to go in at its proper place, not just anywhere in the block.
        x.sakt(2, QStringLiteral("PmtInf"));
        x.lapa(3, QStringLiteral("PmtInfId"), nr);
        x.lapa(3, QStringLiteral("PmtMtd"), QStringLiteral("TRF"));
        x.lapa(3, QStringLiteral("NbOfTxs"), QStringLiteral("1"));
        x.lapa(3, QStringLiteral("CtrlSum"), summaPunkts(m.summa));
        if (sepa) {
            x.sakt(3, QStringLiteral("PmtTpInf"));
            x.sakt(4, QStringLiteral("SvcLvl"));
            x.lapa(5, QStringLiteral("Cd"), QStringLiteral("SEPA"));
            x.beigt(4, QStringLiteral("SvcLvl"));
            x.beigt(3, QStringLiteral("PmtTpInf"));
        }
        // The execution day comes from v.tagad, not from the order's own date m.datums.
        x.lapa(3, QStringLiteral("ReqdExctnDt"), DatumsTeksts(v.tagad.date()));
        firma(QStringLiteral("Dbtr"), true);
        x.sakt(3, QStringLiteral("DbtrAcct"));
        x.sakt(4, QStringLiteral("Id"));
        x.lapa(5, QStringLiteral("IBAN"), firmasIban);
        x.beigt(4, QStringLiteral("Id"));
        x.beigt(3, QStringLiteral("DbtrAcct"));
        x.sakt(3, QStringLiteral("DbtrAgt"));
        x.sakt(4, QStringLiteral("FinInstnId"));
        x.lapa(5, QStringLiteral("BIC"), firmasBic);
        x.beigt(4, QStringLiteral("FinInstnId"));
        x.beigt(3, QStringLiteral("DbtrAgt"));
        if (sepa) x.lapa(3, QStringLiteral("ChrgBr"), QStringLiteral("SLEV"));
        x.sakt(3, QStringLiteral("CdtTrfTxInf"));
        x.sakt(4, QStringLiteral("PmtId"));
        // The same unique reference serves as PmtInfId, InstrId and EndToEndId, so a payment can
        // be traced back to its order by whichever of them comes back.
        x.lapa(5, QStringLiteral("InstrId"), nr);
        x.lapa(5, QStringLiteral("EndToEndId"), nr);
        x.beigt(4, QStringLiteral("PmtId"));
        x.sakt(4, QStringLiteral("Amt"));
        // The currency goes into the tag unescaped. That holds because painValuta yields nothing
        // but letters, and an empty result has already been refused.
        x.lapa(5, QStringLiteral("InstdAmt Ccy=\"%1\"").arg(painValuta(m)), summaPunkts(m.summa));
        x.beigt(4, QStringLiteral("Amt"));
        x.sakt(4, QStringLiteral("CdtrAgt"));
        x.sakt(5, QStringLiteral("FinInstnId"));
        x.lapa(6, QStringLiteral("BIC"), painBic(m.bankasKods));
        x.beigt(5, QStringLiteral("FinInstnId"));
        x.beigt(4, QStringLiteral("CdtrAgt"));
        x.sakt(4, QStringLiteral("Cdtr"));
        // The cut to 140 comes after the replacement and before the escaping in lapa, so "&"
        // counts as one character and an entity is never cut in half. The step sets just the
        // indentation; the nesting follows from the opening and closing tags.
        x.lapa(4, QStringLiteral("Nm"), painTeksts(m.klients).left(140));
        x.sakt(4, QStringLiteral("PstlAdr"));
        x.lapa(5, QStringLiteral("Ctry"), painValsts(m));
        // an address not known is left out
        const QString adrese = painTeksts(m.adrese).left(70);
        if (!adrese.trimmed().isEmpty()) x.lapa(5, QStringLiteral("AdrLine"), adrese);
        x.beigt(4, QStringLiteral("PstlAdr"));
        x.beigt(4, QStringLiteral("Cdtr"));
        x.sakt(4, QStringLiteral("CdtrAcct"));
        x.sakt(4, QStringLiteral("Id"));
        x.lapa(5, QStringLiteral("IBAN"), painIban(m.konts));
        x.beigt(4, QStringLiteral("Id"));
        x.beigt(4, QStringLiteral("CdtrAcct"));
        // an empty text is left out: the element needs at least one character
        const QString ustrd = painTeksts(m.pamats).trimmed().left(140);
        if (!ustrd.isEmpty()) {
            x.sakt(4, QStringLiteral("RmtInf"));
            x.lapa(5, QStringLiteral("Ustrd"), ustrd);
            x.beigt(4, QStringLiteral("RmtInf"));
        }
        x.beigt(3, QStringLiteral("CdtTrfTxInf"));
        x.beigt(2, QStringLiteral("PmtInf"));
    }
    x.beigt(1, QStringLiteral("CstmrCdtTrfInitn"));
    x.beigt(0, QStringLiteral("Document"));
    return x.utf8ArZimi();
}

namespace {

// "%15.2f" trimmed: the workstation's decimal separator, no grouping.
QString summaVietejais(double x) {
    return core::format(u"%15.2f", {core::roundMoney(x)}).trimmed();
}

// Unlike painValuta, this fills in a blank currency without checking the form or changing the case
// of the rest.
QString valutaVaiEur(const QString& v) {
    return v.trimmed().isEmpty() ? QStringLiteral("EUR") : v.trimmed();
}

// Asks the caller's callback for a text describing what is paid; with no callback set the text is
// empty. It is a different thing from the order's own field m.pamats.
QString pamats(const MaksUzdevums& m, const MaksFailaVide& v) {
    return v.maksajumaPamats ? v.maksajumaPamats(m) : QString();
}

// The payee: the client's second requisites when the order asks for them.
QString sanemejs(const MaksUzdevums& m, const QString& nosaukums) {
    return m.rekviziti2 == 1 ? m.maksatajs : nosaukums;
}
// Follows the same switch as sanemejs, so that name and number come from the same requisites; use
// the two together. The caller picks the usual number: pvnKods in TeleHansaNetFails and
// FidaVistaFails, regNr in ParexFails and RietumuFails.
QString sanemejaNr(const MaksUzdevums& m, const QString& nr) {
    return m.rekviziti2 == 1 ? m.maksatRegNr : nr;
}

// Lines ending in CR LF, turned into code page 1257 at the end.
class TekstaRindas {
public:
    void rinda(const QString& t) { m_t += t + QStringLiteral("\r\n"); }
    // The tag and the value are joined with nothing between them, so the tag text must bring its
    // own separator. The value is cleaned of line breaks but not escaped.
    void vertiba(const QString& tags, const QString& v) { rinda(tags + FailaVertiba(v, false)); }
    QByteArray cp1257() const { return core::toCp1257(m_t); }

private:
    QString m_t;
};

} // namespace

bool IrSwedbankasKonts(const FirmasKonts& k) {
    // The bank is recognised by these four letters anywhere in the account's text, in upper case.
    return k.teksts().contains(QStringLiteral("HABA"));
}

QByteArray TeleHansaNetFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v, QStringList& zinas) {
    // New messages are added to zinas without clearing it, unlike atteikumi in Pain001Fails, so
    // the caller decides what the list starts with.
    TekstaRindas t;
    QString payer = v.konts.konts;
    payer.remove(QLatin1Char('-'));
    for (const MaksUzdevums& m : u) {
        // an order of a client without a bank reads no client data
        const QString konts = m.bankaIr ? m.konts : QString();
        // Just this order is left out; the loop goes on and the file holds the rest. Without a
        // bank the message carries no client name, since client data is not read in that case.
        if (konts.isEmpty()) {
            zinas << QStringLiteral("Klientam ") + (m.bankaIr ? m.klients : QString()) +
                         QStringLiteral(" nav ievadīts bankas konts !!!");
            continue;
        }
        const QString val = m.valuta.trimmed().toUpper();
        // Any currency other than euro gets "**M4"; euro and a blank currency get "**M3". The
        // comparison is made on the trimmed upper-case form, so "eur" counts as euro.
        t.vertiba(QStringLiteral(":0: :"), !val.isEmpty() && val != QLatin1String("EUR")
                                               ? QStringLiteral("**M4")
                                               : QStringLiteral("**M3"));
        t.vertiba(QStringLiteral(":1: :"), m.numurs.trimmed());
        t.vertiba(QStringLiteral(":2: :"), summaVietejais(m.summa));
        t.vertiba(QStringLiteral(":3: :"), m.valuta.isEmpty() ? QStringLiteral("EUR") : m.valuta);
        // The order's own text goes first, and the callback's text stands in when there is none.
        // The cut to 140 is made before the fixed words are put in front.
        t.vertiba(QStringLiteral(":4: :"), !m.pamats.isEmpty()
                                               ? m.pamats.left(140)
                                               : QStringLiteral("Par PPR ") + pamats(m, v).left(140));
        t.vertiba(QStringLiteral(":6: :"), payer);
        QString ben = konts;
        ben.remove(QLatin1Char('-'));
        t.vertiba(QStringLiteral(":7: :"), ben);
        t.vertiba(QStringLiteral(":8: :"), sanemejs(m, m.klients));
        t.vertiba(QStringLiteral(":10: :"), m.bankasKods);
        t.vertiba(QStringLiteral(":11: :"), m.bankasNos);
        t.vertiba(QStringLiteral(":12: :"), v.tagad.date().toString(QStringLiteral("yyyyMMdd")));
        t.vertiba(QStringLiteral(":29: :"), sanemejaNr(m, m.pvnKods));
        // An empty line closes each order's group of fields.
        t.rinda(QString());
    }
    return t.cp1257();
}

QByteArray ParexFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v) {
    // Built with its own lambdas rather than XmlRindas, because this layout mixes blanks with tabs
    // for its indentation and is encoded in code page 1257. The XML declaration names that
    // encoding, so it and the conversion at the end must change together.
    QString t;
    const auto rinda = [&t](const QString& atkape, const QString& s) {
        t += atkape + s + QStringLiteral("\r\n");
    };
    const auto lapa = [&](const QString& atkape, const QString& tags, const QString& vert) {
        rinda(atkape, QLatin1Char('<') + tags + QLatin1Char('>') + FailaVertiba(vert, true) +
                          QStringLiteral("</") + tags + QLatin1Char('>'));
    };
    const QString c4(4, QLatin1Char(' ')), tab(QLatin1Char('\t'));
    rinda(QString(), QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1257\" ?>"));
    rinda(QStringLiteral("  "), QStringLiteral("<FIDAVISTA>"));
    for (const MaksUzdevums& m : u) {
        // a client without a bank reads no client data
        const auto k = [&m](const QString& x) { return m.bankaIr ? x : QString(); };
        rinda(c4, QStringLiteral("<Payment>"));
        lapa(c4, QStringLiteral("ExtId"), m.numurs);
        lapa(c4, QStringLiteral("DocNo"), m.numurs.trimmed());
        lapa(c4, QStringLiteral("RegDate"), DatumsTeksts(m.datums));
        lapa(c4, QStringLiteral("TaxPmtFlg"), QString());
        lapa(c4, QStringLiteral("Ccy"), valutaVaiEur(m.valuta));
        // Each "=" in the callback's text becomes "-", so "PVN =5.00" goes out as "PVN -5.00". The
        // order's own m.pamats is not used in this layout.
        lapa(c4, QStringLiteral("PmtInfo"),
             QStringLiteral("Par PPR ") + pamats(m, v).replace(QLatin1Char('='), QLatin1Char('-')));
        lapa(c4, QStringLiteral("PayAccNo"), v.konts.konts);
        lapa(c4, QStringLiteral("DebitCcy"), QStringLiteral("EUR"));
        rinda(c4, QStringLiteral("<BenSet>"));
        lapa(tab, QStringLiteral("Priority"), QString());
        lapa(tab, QStringLiteral("COMM"), QString());
        lapa(tab, QStringLiteral("Amt"), summaPunkts(m.summa));
        lapa(tab, QStringLiteral("BenAccNo"), k(m.konts));
        lapa(tab, QStringLiteral("BenSubAccNo"), k(m.korKonts));
        lapa(tab, QStringLiteral("BenName"), sanemejs(m, k(m.klients)));
        lapa(tab, QStringLiteral("BenLegalId"), sanemejaNr(m, k(m.regNr)));
        lapa(tab, QStringLiteral("BenCountry"), QStringLiteral("LV"));
        lapa(tab, QStringLiteral("BBSwift"), k(m.bankasKods));
        rinda(c4, QStringLiteral("</BenSet>"));
        rinda(c4, QStringLiteral("</Payment>"));
    }
    rinda(QStringLiteral("  "), QStringLiteral("</FIDAVISTA>"));
    return core::toCp1257(t);
}

QByteArray RietumuFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v) {
    // Bytes are gathered here instead of text, because some values pass through a second letter
    // table after code page 1257 and the conversion must therefore be made value by value.
    QByteArray b;
    const auto rinda = [&b](const QByteArray& s) { b += s + "\r\n"; };
    // A field takes two lines, the tag and then its value. An empty value still writes its line,
    // which keeps the pairs in step.
    const auto vertiba = [&](const char* tags, const QString& vert) {
        rinda(tags);
        rinda(core::toCp1257(FailaVertiba(vert, false)));
    };
    // the bank's own letter table for the names it reads
    const auto parkodets = [&](const char* tags, const QString& vert) {
        // ParkodetNo1257 works on bytes already in code page 1257, so the steps cannot be swapped.
        rinda(tags);
        rinda(ParkodetNo1257(core::toCp1257(FailaVertiba(vert, false))));
    };
    rinda("[Universal payment order;1.0;-]");
    for (const MaksUzdevums& m : u) {
        // For a client without a bank the fields passed through k stay empty, but the order is
        // still written.
        const auto k = [&m](const QString& x) { return m.bankaIr ? x : QString(); };
        vertiba("[No]", m.numurs.trimmed());
        vertiba("[Date]", m.datums.toString(QStringLiteral("dd.MM.yyyy")));
        parkodets("[Payer name]", v.firma.nosaukums);
        vertiba("[Payer reg.n.]", v.firma.regNr);
        vertiba("[Payer account]", v.konts.konts);
        vertiba("[Payer country]", QStringLiteral("LV LATVIA"));
        vertiba("[Amount]", summaVietejais(m.summa));
        vertiba("[Currency]", valutaVaiEur(m.valuta));
        parkodets("[Beneficiary bank name]", k(m.bankasNos));
        vertiba("[Beneficiary bank BIC]", k(m.bankasKods));
        vertiba("[Beneficiary bank account]", k(m.konts));
        vertiba("[Beneficiary name]", sanemejs(m, k(m.klients)));
        vertiba("[Beneficiary reg.n.]", sanemejaNr(m, k(m.regNr)));
        parkodets("[Details of payment]", QStringLiteral("Par PPR ") + pamats(m, v));
    }
    return b;
}

QByteArray FidaVistaFails(const QList<MaksUzdevums>& u, const MaksFailaVide& v) {
    XmlRindas x;
    x.rinda(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
    x.sakt(0, QStringLiteral("FIDAVISTA xmlns=\"http://bankasoc.lv/fidavista/fidavista0101.xsd\""));
    x.sakt(1, QStringLiteral("Header"));
    // The time goes down to the millisecond, seventeen digits in all.
    x.lapa(2, QStringLiteral("Timestamp"), v.tagad.toString(QStringLiteral("yyyyMMddHHmmsszzz")));
    x.lapa(2, QStringLiteral("From"), v.firma.nosaukums.left(70));
    x.beigt(1, QStringLiteral("Header"));
    for (const MaksUzdevums& m : u) {
        x.sakt(1, QStringLiteral("Payment"));
        x.lapa(2, QStringLiteral("DocNo"), m.numurs.trimmed().left(10));
        x.lapa(2, QStringLiteral("RegDate"), DatumsTeksts(m.datums));
        x.lapa(2, QStringLiteral("TaxPmtFlg"), QStringLiteral("N"));
        x.lapa(2, QStringLiteral("Ccy"), valutaVaiEur(m.valuta));
        // The order's own text is preferred, as in TeleHansaNetFails. Special characters are
        // replaced after the cut, and lapa then escapes what is left.
        x.lapa(2, QStringLiteral("PmtInfo"),
               AizvietotSpeczimes(m.pamats.isEmpty() ? QStringLiteral("Par PPR ") + pamats(m, v).left(140)
                                                     : m.pamats.left(140)));
        x.lapa(2, QStringLiteral("PayLegalId"), v.firma.regNr.left(20));
        x.lapa(2, QStringLiteral("PayAccNo"), v.konts.konts.left(34));
        x.sakt(2, QStringLiteral("BenSet"));
        x.lapa(3, QStringLiteral("Priority"), QStringLiteral("N"));
        x.lapa(3, QStringLiteral("Comm"), QStringLiteral("SHA"));
        x.lapa(3, QStringLiteral("Amt"), summaPunkts(m.summa));
        // Unlike in ParexFails, the client's and the bank's fields are written here without
        // looking at bankaIr. The lengths are limited by plain cutting, with no message to the
        // user.
        x.lapa(3, QStringLiteral("BenAccNo"), m.konts.left(34));
        x.lapa(3, QStringLiteral("BenName"), AizvietotSpeczimes(sanemejs(m, m.klients)).left(105));
        x.lapa(3, QStringLiteral("BenLegalId"), sanemejaNr(m, m.pvnKods).left(20));
        x.lapa(3, QStringLiteral("BenAddress"), AizvietotSpeczimes(m.adrese));
        x.lapa(3, QStringLiteral("BenCountry"),
               m.valstsKods.isEmpty() ? QStringLiteral("LV") : m.valstsKods.left(2));
        x.lapa(3, QStringLiteral("BBName"), AizvietotSpeczimes(m.bankasNos.left(35)));
        x.lapa(3, QStringLiteral("BBSwift"), m.bankasKods.left(11));
        x.beigt(2, QStringLiteral("BenSet"));
        x.beigt(1, QStringLiteral("Payment"));
    }
    x.beigt(0, QStringLiteral("FIDAVISTA"));
    return x.utf8ArZimi();
}
