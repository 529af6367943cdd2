/*
 * Turns the bytes of a camt.053 bank statement into statement lines, and refuses what cannot be
 * booked with a reason. Data moves in two stages: a pull reader fills one plain entry record with
 * its transactions, then that finished record is judged and becomes lines or messages. The stages
 * are kept apart because whether an entry is usable depends on its side, status, amount and
 * parties taken together. A fault of the file as a whole leaves as a thrown error, a fault of one
 * entry or transaction as text in the result. For each statement a summary sets the bank's figures
 * beside what was taken from it.
 */
#include "documents/apmaksas/CamtLasitajs.h"

#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/core/OuterXml.h"
#include "platform/core/Rounding.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

namespace {

// Read as XML by element path, whatever the layout, prefixes or blanks of the file: a statement
// (or several) of a version whose entry elements are read here, each booked entry becoming a line
// per transaction or a refused entry with its reason. Nothing is carried from one entry to the next.

struct CamtPuse {
    // The account is filled from a different element than the name and number, so the three can
    // arrive separately and in either order.
    QString nosaukums, regNr, konts;
    // Any one of the three is enough to count as a party, so a transaction that gives just an
    // account number can still become a line.
    bool ir() const { return !nosaukums.isEmpty() || !regNr.isEmpty() || !konts.isEmpty(); }
};

// Holds a transaction exactly as the file gives it. Nothing is checked here; amounts stay text so
// that a refusal can quote what the file said.
struct CamtDarijums {
    int rinda = 0;
    // An absent element (nullopt) differs from an empty one: only an absent Amt lets the amount in
    // AmtDtls take its place.
    std::optional<QString> summa, darijumaSumma; // TxDtls/Amt, else AmtDtls/TxAmt/Amt
    QString valuta, darijumaValuta;
    QString e2e, txId, acctSvcrRef, cdtrRef;
    CamtPuse dbtr, cdtr;
    QStringList ustrd;
    bool atgriezts = false;
    QString atgriesanasIemesls;
};

// Gathers one whole entry before anything is decided about it, so the checks do not depend on the
// order of its elements.
struct CamtIeraksts {
    int rinda = 0;
    std::optional<QString> summa;
    QString valuta, puse, statuss, acctSvcrRef, papildInfo;
    bool atcelts = false;
    // Stays invalid when the entry has no booking date, and the entry is then refused.
    QDate datums;
    bool komisija = false; // the bank's transaction code names a fee or charge
    // Set by the mere presence of a Btch element; the count beside it is kept as text because it
    // is only quoted in a message.
    bool partija = false;
    QString partijasSkaits;
    std::vector<CamtDarijums> darijumi;
};

// Fees, charges and commissions among the sub-families of the bank transaction codes.
bool komisijasKods(const QString& k) {
    static const QStringList kodi{QStringLiteral("CHRG"), QStringLiteral("COMM"), QStringLiteral("FEES"),
                                  QStringLiteral("COMI"), QStringLiteral("COMT")};
    // The comparison is exact and case-sensitive, and a code outside the list leaves the entry an
    // ordinary one.
    return kodi.contains(k);
}

// A bank's reference that says nothing.
bool irAtsauce(const QString& t) {
    // True when the text does identify something: it is neither empty nor the filler NOTPROVIDED
    // in any letter case. The search for a reference moves on to its next source when this is
    // false.
    return !t.isEmpty() && t.compare(QLatin1String("NOTPROVIDED"), Qt::CaseInsensitive) != 0;
}

QString naudasTeksts(double v) {
    // Rounds with the program's own money rounding first, so the printed figure agrees with the
    // sums, which are added up from amounts rounded the same way.
    return QString::number(core::roundMoney(v), 'f', 2);
}

// The amount of an entry or transaction, or nullopt with the reason: a bank line pays a positive sum
// within what a document can hold.
std::optional<double> camtSumma(const std::optional<QString>& t, QString& iemesls) {
    // A missing element and a blank one both end up as an empty text and get the same reason.
    const QString s = t ? t->trimmed() : QString();
    if (s.isEmpty()) {
        iemesls = QStringLiteral("nav summas");
        return std::nullopt;
    }
    // Quoted text is cut to 40 characters here and below, so a damaged file cannot flood the
    // message.
    const auto v = core::parseOuterNumber(s, core::kPointFormat);
    if (!v) {
        iemesls = QStringLiteral("summa \"%1\" nav skaitlis").arg(s.left(40));
        return std::nullopt;
    }
    // The sign is not used for direction; credit or debit comes from CdtDbtInd alone, so a minus
    // is refused instead of being turned into the other side.
    if (*v < 0) {
        iemesls = QStringLiteral("negatīva summa \"%1\"").arg(s.left(40));
        return std::nullopt;
    }
    const double robeza = core::outerNumberBound(core::OuterNumber::Sum);
    if (*v > robeza) {
        iemesls = QStringLiteral("summa %1 ir ārpus pieļaujamā (līdz %2)")
                      .arg(s.left(40), QString::number(robeza, 'f', 0));
        return std::nullopt;
    }
    // Tested after rounding, so a positive amount too small to survive it is refused as zero too.
    // The value returned below is the unrounded one.
    if (core::roundMoney(*v) == 0) {
        iemesls = QStringLiteral("nulles summa \"%1\"").arg(s.left(40));
        return std::nullopt;
    }
    return v;
}

// Reads one file once: the reader only moves forward, so a second file needs a new object. Each
// method that reads an element is entered on its start tag and must leave the reader on its end
// tag; the loops over child elements rely on that.
class CamtLasitajs {
public:
    // The choices and the result are held by reference and must outlive the object. Lines go
    // straight into the result while reading goes on, so it may already hold some when an error is
    // thrown.
    CamtLasitajs(const QByteArray& dati, const IzrakstaIzvele& iz, const QString& fails,
                 IzrakstaNolasijums& rez)
        : m_iz(iz), m_fails(fails), m_rez(rez) {
        // read through a device, so the reader decodes the file piece by piece
        m_buferis.setData(dati);
        // The data has to be set before this, since an open QBuffer does not accept new data.
        m_buferis.open(QIODevice::ReadOnly);
        m_x.setDevice(&m_buferis);
    }

    // Walks the top levels until a Document is met and hands it over whole. A file may hold
    // several, and their statements are all added to the same result.
    void lasit() {
        QString sakne, saknesNs;
        bool atrasts = false;
        // A statement stands as the root Document or inside a transport envelope beside its AppHdr.
        while (!m_x.atEnd()) {
            if (m_x.readNext() != QXmlStreamReader::StartElement) continue;
            // Only the outermost element is remembered; it tells the user what the file really is
            // when no Document turns up.
            if (sakne.isEmpty()) {
                sakne = m_x.name().toString();
                saknesNs = m_x.namespaceUri().toString();
            }
            if (m_x.name() == QLatin1String("Document")) {
                dokuments();
                atrasts = true;
            } else if (m_x.name() == QLatin1String("AppHdr")) {
                // Skipped whole, so that nothing inside the header can be mistaken for a Document.
                m_x.skipCurrentElement();
            }
        }
        // Checked before the missing Document, so a cut or damaged file is reported as malformed
        // XML. The inner loops simply stop on a reader error, and this is where it becomes a
        // message.
        if (m_x.hasError())
            throw core::Error(core::outerLineMessage({m_fails, int(m_x.lineNumber())},
                                                     QStringLiteral("XML nav pareizi veidots")));
        if (!atrasts) throw core::Error(neIzraksts(sakne, saknesNs));
    }

private:
    QString neIzraksts(const QString& elements, const QString& ns) const {
        return core::outerLineMessage(
            {m_fails, 0}, QStringLiteral("tas nav ISO 20022 konta izraksts camt.053 (elements \"%1\", "
                                         "nosaukumvieta \"%2\")")
                              .arg(elements.left(60), ns.left(120)));
    }

    // The next child element of the message's own namespace; others (supplementary data) are skipped.
    bool berns() {
        // Returns false at the parent's end tag and also on a reader error. After true the caller
        // must consume the element by reading its text, skipping it or looping over its children
        // to the end; otherwise the next call would step into it and the levels would slip.
        while (m_x.readNextStartElement()) {
            if (m_x.namespaceUri() == m_ns) return true;
            m_x.skipCurrentElement();
        }
        return false;
    }
    // Compares the local name only, so a prefix does not matter; the namespace was already checked
    // when the child was found.
    bool ir(const char* nosaukums) const { return m_x.name() == QLatin1String(nosaukums); }
    // Joins the text of nested elements too, so a status written directly and one wrapped in Cd
    // both come out as BOOK. It moves the reader to the end tag, so attributes must be taken
    // before it is called.
    QString teksts() { return m_x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }
    // Gives the reader's present position, so it must be asked on the start tag to name the line
    // where an element begins.
    int rinda() const { return int(m_x.lineNumber()); }

    // Accepts a Document by its namespace alone. For example, one ending in camt.053.001.08
    // captures "08", gives version 8 and is read, while 001.14 is refused with its number, and
    // another message type is refused as no statement.
    void dokuments() {
        static const QRegularExpression camt053(
            QStringLiteral("^urn:iso:std:iso:20022:tech:xsd:camt\\.053\\.001\\.(\\d{2})$"));
        const QString ns = m_x.namespaceUri().toString();
        const QRegularExpressionMatch m = camt053.match(ns);
        if (!m.hasMatch()) throw core::Error(neIzraksts(m_x.name().toString(), ns));
        // The elements read here stand alike in every version from 02 to 13.
        const int versija = m.captured(1).toInt();
        if (versija < 2 || versija > 13)
            throw core::Error(core::outerLineMessage(
                {m_fails, 0}, QStringLiteral("tā ir konta izraksta camt.053 versija 001.%1, ko programma vēl "
                                             "nelasa (lasa versijas no 001.02 līdz 001.13)")
                                  .arg(m.captured(1))));
        // From here on child elements are matched against this exact namespace, so it must be set
        // before the first search for a child. Each Document sets its own.
        m_ns = ns;
        while (berns()) {
            if (!ir("BkToCstmrStmt")) {
                m_x.skipCurrentElement();
                continue;
            }
            while (berns())
                if (ir("Stmt"))
                    izraksts();
                else
                    m_x.skipCurrentElement();
        }
    }

    // Two sets of figures grow side by side: one of what was read, one counted from the entries.
    // Which of them stands as the bank's side is decided only after the loop, so the summary may
    // stand anywhere in the statement.
    void izraksts() {
        IzrakstaKopsavilkums k;
        IzrakstaKopsavilkums saskaitits; // counted from the entries
        std::optional<IzrakstaKopsavilkums> bankas;
        while (berns()) {
            if (ir("Id"))
                k.izraksts = teksts();
            else if (ir("Acct"))
                k.konts = konts();
            else if (ir("TxsSummry"))
                bankas = kopsavilkums();
            else if (ir("Ntry"))
                ieraksts(k, saskaitits);
            else
                m_x.skipCurrentElement();
        }
        // The bank's figures are taken as a whole or not at all; the two sources are never mixed
        // within one statement.
        const IzrakstaKopsavilkums& no = bankas ? *bankas : saskaitits;
        k.bankasKopsavilkums = bool(bankas);
        k.ieraksti = no.ieraksti;
        k.kreditIeraksti = no.kreditIeraksti;
        k.debetIeraksti = no.debetIeraksti;
        k.kredits = no.kredits;
        k.debets = no.debets;
        m_rez.izraksti << k;
    }

    // TxsSummry: the entries' count and the credit and debit sums; nullopt when it gives neither side.
    std::optional<IzrakstaKopsavilkums> kopsavilkums() {
        IzrakstaKopsavilkums k;
        bool puses = false, derigs = true, kopskaits = false;
        // One bad number spoils the whole summary, but reading goes on to the end so that the
        // reader stays in step. The range is checked before the count is cast to int.
        const auto skaitlis = [&](const QString& t, core::OuterNumber veids) {
            const auto v = core::parseOuterNumber(t, core::kPointFormat);
            if (!v || *v < 0 || *v > core::outerNumberBound(veids)) {
                derigs = false;
                return 0.0;
            }
            return *v;
        };
        while (berns()) {
            const bool kopa = ir("TtlNtries"), kr = ir("TtlCdtNtries"), db = ir("TtlDbtNtries");
            if (!kopa && !kr && !db) {
                m_x.skipCurrentElement();
                continue;
            }
            // A total count without a credit or debit side does not make a summary; the figures
            // are then counted from the entries.
            puses = puses || kr || db;
            while (berns()) {
                if (ir("NbOfNtries")) {
                    const int n = int(skaitlis(teksts(), core::OuterNumber::Count));
                    if (kopa) {
                        k.ieraksti = n;
                        kopskaits = true;
                    } else if (kr) {
                        k.kreditIeraksti = n;
                    } else {
                        k.debetIeraksti = n;
                    }
                } else if (ir("Sum") && (kr || db)) {
                    (kr ? k.kredits : k.debets) = skaitlis(teksts(), core::OuterNumber::Sum);
                } else {
                    m_x.skipCurrentElement();
                }
            }
        }
        if (!puses || !derigs) return std::nullopt;
        // A flag and not a zero count tells that the total is missing, because zero is a valid
        // total. With 3 credits and 1 debit and no total, the count becomes 4.
        if (!kopskaits) k.ieraksti = k.kreditIeraksti + k.debetIeraksti;
        return k;
    }

    // An account: its IBAN, else the bank's own number.
    QString konts() {
        // Both numbers are gathered first and chosen at the end, so the IBAN wins whatever the
        // order of the elements.
        QString iban, cits;
        while (berns()) {
            if (!ir("Id")) {
                m_x.skipCurrentElement();
                continue;
            }
            while (berns()) {
                if (ir("IBAN"))
                    iban = teksts();
                else if (ir("Othr"))
                    while (berns())
                        if (ir("Id"))
                            cits = teksts();
                        else
                            m_x.skipCurrentElement();
                else
                    m_x.skipCurrentElement();
            }
        }
        return iban.isEmpty() ? cits : iban;
    }

    // A party: its name and the first other identification of an organisation or a person; from
    // version 08 the party stands inside Pty.
    void puse(CamtPuse& p, bool arPty = true) {
        // Fills the party in place instead of returning a new one, so an account read earlier is
        // kept.
        while (berns()) {
            if (ir("Nm")) {
                p.nosaukums = teksts();
            } else if (ir("Pty") && arPty) {
                // The flag turned off here lets Pty be entered once only; a Pty nested in another
                // is skipped, so the file cannot drive the recursion deeper.
                puse(p, false);
            } else if (ir("Id")) {
                while (berns()) {
                    if (!ir("OrgId") && !ir("PrvtId")) {
                        m_x.skipCurrentElement();
                        continue;
                    }
                    while (berns()) {
                        if (!ir("Othr")) {
                            m_x.skipCurrentElement();
                            continue;
                        }
                        // The first identification that is not empty wins, whether it stands under
                        // the organisation or the person; later ones are skipped.
                        while (berns())
                            if (ir("Id") && p.regNr.isEmpty())
                                p.regNr = teksts();
                            else
                                m_x.skipCurrentElement();
                    }
                }
            } else {
                m_x.skipCurrentElement();
            }
        }
    }

    // Reads one entry to its end, counts it for the statement and only then judges it. The first
    // summary receives what is read or left out, the second what the file contains.
    void ieraksts(IzrakstaKopsavilkums& k, IzrakstaKopsavilkums& saskaitits) {
        CamtIeraksts e;
        e.rinda = rinda();
        while (berns()) {
            if (ir("Amt")) {
                // The currency is an attribute of the start tag, so it must be taken before the
                // text is read, which moves the reader past it.
                e.valuta = m_x.attributes().value(QLatin1String("Ccy")).toString().trimmed();
                e.summa = teksts();
            } else if (ir("CdtDbtInd")) {
                e.puse = teksts();
            } else if (ir("RvslInd")) {
                const QString t = teksts();
                e.atcelts = t == QLatin1String("true") || t == QLatin1String("1");
            } else if (ir("Sts")) {
                e.statuss = teksts(); // the code itself, or from version 08 inside Cd
            } else if (ir("BookgDt")) {
                e.datums = gramatosanasDatums();
            } else if (ir("AcctSvcrRef")) {
                e.acctSvcrRef = teksts();
            } else if (ir("BkTxCd")) {
                // The call stands first on purpose: with the operands swapped, a flag already set
                // would skip the call, leave the element unread and put the loop out of step.
                e.komisija = darijumaKods() || e.komisija;
            } else if (ir("NtryDtls")) {
                while (berns()) {
                    if (ir("Btch")) {
                        e.partija = true;
                        while (berns())
                            if (ir("NbOfTxs"))
                                e.partijasSkaits = teksts();
                            else
                                m_x.skipCurrentElement();
                    } else if (ir("TxDtls")) {
                        e.darijumi.push_back(darijums());
                    } else {
                        m_x.skipCurrentElement();
                    }
                }
            } else if (ir("AddtlNtryInf")) {
                e.papildInfo = teksts();
            } else {
                m_x.skipCurrentElement();
            }
        }
        // An error ends the loops as if the entry were complete, so the half-read record must not
        // be judged.
        if (m_x.hasError()) return; // the file is refused whole
        QString nevajag;
        // The reason is dropped here because judging the entry checks the amount again and reports
        // it then.
        const std::optional<double> s = camtSumma(e.summa, nevajag);
        // Counted before any choice or refusal. An entry with no usable amount or side is counted
        // here but on neither side, so the total can exceed credits plus debits.
        ++saskaitits.ieraksti;
        if (s && e.puse == QLatin1String("CRDT")) {
            ++saskaitits.kreditIeraksti;
            saskaitits.kredits += core::roundMoney(*s);
        } else if (s && e.puse == QLatin1String("DBIT")) {
            ++saskaitits.debetIeraksti;
            saskaitits.debets += core::roundMoney(*s);
        }
        const int bija = k.rindas;
        apstradat(e, k);
        // An entry counts once however many lines it gave: a batch of 5 transactions with 2
        // refused adds 3 lines and 1 entry.
        if (k.rindas > bija) ++k.nolasitiIeraksti;
    }

    // Takes the date from either the plain or the date-and-time form; if neither is there, the
    // result is an invalid date, which later refuses the entry.
    QDate gramatosanasDatums() {
        QDate d;
        while (berns()) {
            const bool dt = ir("Dt"), laiks = ir("DtTm");
            if (!dt && !laiks) {
                m_x.skipCurrentElement();
                continue;
            }
            const QString t = teksts();
            // The place goes along with the text so that a message about the date can name the
            // file and line.
            const core::OuterPlace vieta{m_fails, rinda()};
            d = core::outerXmlDate(t, vieta, QStringLiteral("grāmatošanas datums"));
        }
        return d;
    }

    // Looks only at the sub-family within the domain code. The return value tells whether it names
    // a fee; other parts of the code are skipped.
    bool darijumaKods() {
        bool komisija = false;
        while (berns()) {
            if (!ir("Domn")) {
                m_x.skipCurrentElement();
                continue;
            }
            while (berns()) {
                if (!ir("Fmly")) {
                    m_x.skipCurrentElement();
                    continue;
                }
                while (berns())
                    if (ir("SubFmlyCd"))
                        komisija = komisijasKods(teksts());
                    else
                        m_x.skipCurrentElement();
            }
        }
        return komisija;
    }

    // Collects one transaction without judging it, so that a faulty one is refused alone and its
    // neighbours in the batch are still read.
    CamtDarijums darijums() {
        CamtDarijums d;
        d.rinda = rinda();
        while (berns()) {
            if (ir("Refs")) {
                while (berns()) {
                    if (ir("EndToEndId"))
                        d.e2e = teksts();
                    else if (ir("TxId"))
                        d.txId = teksts();
                    else if (ir("AcctSvcrRef"))
                        d.acctSvcrRef = teksts();
                    else
                        m_x.skipCurrentElement();
                }
            } else if (ir("Amt")) {
                d.valuta = m_x.attributes().value(QLatin1String("Ccy")).toString().trimmed();
                d.summa = teksts();
            } else if (ir("AmtDtls")) {
                while (berns()) {
                    if (!ir("TxAmt")) {
                        m_x.skipCurrentElement();
                        continue;
                    }
                    while (berns())
                        if (ir("Amt")) {
                            d.darijumaValuta =
                                m_x.attributes().value(QLatin1String("Ccy")).toString().trimmed();
                            d.darijumaSumma = teksts();
                        } else {
                            m_x.skipCurrentElement();
                        }
                }
            } else if (ir("RltdPties")) {
                while (berns()) {
                    if (ir("Dbtr"))
                        puse(d.dbtr);
                    else if (ir("Cdtr"))
                        puse(d.cdtr);
                    else if (ir("DbtrAcct"))
                        d.dbtr.konts = konts();
                    else if (ir("CdtrAcct"))
                        d.cdtr.konts = konts();
                    else
                        m_x.skipCurrentElement();
                }
            } else if (ir("RmtInf")) {
                while (berns()) {
                    if (ir("Ustrd")) {
                        const QString t = teksts();
                        // Blank details are dropped, since the parts are later joined with spaces
                        // and an empty text must still let the structured reference step in.
                        if (!t.isEmpty()) d.ustrd << t;
                    } else if (ir("Strd")) {
                        while (berns()) {
                            if (!ir("CdtrRefInf")) {
                                m_x.skipCurrentElement();
                                continue;
                            }
                            while (berns())
                                if (ir("Ref") && d.cdtrRef.isEmpty())
                                    d.cdtrRef = teksts();
                                else
                                    m_x.skipCurrentElement();
                        }
                    } else {
                        m_x.skipCurrentElement();
                    }
                }
            } else if (ir("RtrInf")) {
                // The element's presence alone marks a returned payment; the reason is optional
                // and serves the message.
                d.atgriezts = true;
                while (berns()) {
                    if (!ir("Rsn")) {
                        m_x.skipCurrentElement();
                        continue;
                    }
                    while (berns())
                        if (ir("Cd") || ir("Prtry"))
                            d.atgriesanasIemesls = teksts();
                        else
                            m_x.skipCurrentElement();
                }
            } else {
                m_x.skipCurrentElement();
            }
        }
        // Amount and currency change together, so an amount is never paired with the currency of
        // another element.
        if (!d.summa) {
            d.summa = d.darijumaSumma;
            d.valuta = d.darijumaValuta;
        }
        return d;
    }

    // The line's reference: the bank's own of the entry (its last ten characters), else the
    // transaction's end-to-end one, its id, the creditor's structured reference.
    static QString atsauce(const CamtIeraksts& e, const CamtDarijums* d) {
        // For example, "2024010512345678" gives "0512345678". The entry's own reference comes
        // first, so when it has one, the lines of a batch all share it.
        if (irAtsauce(e.acctSvcrRef)) return e.acctSvcrRef.right(10);
        if (!d) return QString();
        if (irAtsauce(d->acctSvcrRef)) return d->acctSvcrRef.right(10);
        // These are taken uncut and in this order: with an end-to-end reference of NOTPROVIDED,
        // the transaction's id is tried next.
        for (const QString* t : {&d->e2e, &d->txId, &d->cdtrRef})
            if (irAtsauce(*t)) return *t;
        return QString();
    }

    // How a left-out entry is known in the file: date, side and amount, party, reference.
    static QString apraksts(const CamtIeraksts& e, const CamtDarijums* d, const QString& summa,
                            const QString& valuta) {
        // Parts that are missing are left out, so the text has no empty places between its commas.
        // A debit of 40.00 with no date, party or reference reads "debets 40.00 EUR".
        QStringList a;
        if (e.datums.isValid()) a << e.datums.toString(QStringLiteral("dd.MM.yyyy"));
        const QString puse = e.puse == QLatin1String("CRDT")   ? QStringLiteral("kredīts")
                             : e.puse == QLatin1String("DBIT") ? QStringLiteral("debets")
                                                               : QString();
        const QString s = (summa + QLatin1Char(' ') + valuta).trimmed();
        if (!puse.isEmpty() || !s.isEmpty()) a << (puse + QLatin1Char(' ') + s).trimmed();
        if (d) {
            // The other side of the payment: the creditor when money went out, otherwise the
            // debtor.
            const CamtPuse& p = e.puse == QLatin1String("DBIT") ? d->cdtr : d->dbtr;
            if (!p.nosaukums.isEmpty()) a << p.nosaukums.left(60);
        }
        const QString ats = atsauce(e, d);
        if (!ats.isEmpty()) a << ats;
        return a.join(QStringLiteral(", "));
    }

    // The single way to leave something out: the message and the counter change together. The list
    // passed in decides whether it shows as refused for its data or as not chosen in the window.
    void izlaist(QStringList& kur, IzrakstaKopsavilkums& k, int rinda, const QString& iemesls,
                 const QString& apr) {
        // Reason and description go in with one call, so a percent sign in text from the file is
        // not taken for a place to fill.
        kur << (apr.isEmpty() ? QStringLiteral("%1. rindā: %2").arg(rinda).arg(iemesls)
                              : QStringLiteral("%1. rindā: %2; %3").arg(rinda).arg(iemesls, apr));
        ++k.izlaisti;
    }

    // Checks run from the entry down to its transactions, and the first failure decides the
    // reason. A failure at entry level gives one message and no lines; one inside a batch leaves
    // out just that transaction.
    void apstradat(const CamtIeraksts& e, IzrakstaKopsavilkums& k) {
        const QString ieraksta = apraksts(e, nullptr, e.summa.value_or(QString()).trimmed(), e.valuta);
        const auto atteikt = [&](const QString& iemesls) {
            izlaist(m_rez.atteiktas, k, e.rinda, iemesls, ieraksta);
        };
        const bool kredits = e.puse == QLatin1String("CRDT");
        if (!kredits && e.puse != QLatin1String("DBIT"))
            return atteikt(QStringLiteral("nav norādīts, vai tas ir kredīts vai debets (CdtDbtInd \"%1\")")
                               .arg(e.puse.left(10)));
        // Stands before the checks of status and amount, so entries of a side the user did not ask
        // for are listed as not chosen and not as faulty.
        if (!IzrakstaPuseIzveleta(m_iz.atlase, kredits))
            return izlaist(m_rez.neizveletas, k, e.rinda,
                           kredits ? QStringLiteral("ienākošs maksājums nav izvēlēts")
                                   : QStringLiteral("izejošs maksājums nav izvēlēts"),
                           ieraksta);
        // Only money the bank has booked is a payment; the statement list holds euro amounts.
        if (e.statuss != QLatin1String("BOOK"))
            return atteikt(QStringLiteral("ieraksts nav grāmatots (statuss \"%1\")").arg(e.statuss.left(10)));
        if (e.atcelts)
            return atteikt(QStringLiteral("atcelšanas ieraksts (RvslInd): tas atceļ agrāku grāmatojumu"));
        QString iemesls;
        const std::optional<double> summa = camtSumma(e.summa, iemesls);
        if (!summa) return atteikt(iemesls);
        // The entry must name its currency: an empty one is refused here, while a batch
        // transaction without one is accepted further down as euro.
        if (e.valuta.compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0)
            return atteikt(
                QStringLiteral("ieraksts valūtā \"%1\", grāmato tikai eiro").arg(e.valuta.left(10)));
        if (!e.datums.isValid()) return atteikt(QStringLiteral("nav grāmatošanas datuma"));
        // The other party is the debtor of money received and the creditor of money paid out; the
        // reverse side is the account holder.
        const auto otra = [kredits](const CamtDarijums& d) -> const CamtPuse& {
            return kredits ? d.dbtr : d.cdtr;
        };
        // One transaction with a party is enough to go on to the transactions one by one. Without
        // any, the entry is either a bank fee or refused as a whole.
        bool arPusem = false;
        for (const CamtDarijums& d : e.darijumi)
            arPusem = arPusem || otra(d).ir();
        if (!arPusem) {
            // a fee comes in as a line only when the clerk asks for bank commissions
            if (e.komisija && m_iz.atlase == 3) {
                // There is no transaction to take data from, so the line has no client or account
                // and its reference can only be the entry's own.
                IzrakstaRinda r = veidotRindu(e, nullptr, kredits, *summa);
                r.tips = QStringLiteral("KOM");
                r.pamats = e.papildInfo.isEmpty() ? QStringLiteral("Bankas komisija") : e.papildInfo;
                return pievienot(r, k, e.rinda, ieraksta);
            }
            if (e.komisija) return atteikt(QStringLiteral("bankas komisija bez darījuma otras puses"));
            if (e.partija || e.darijumi.size() > 1)
                return atteikt(e.partijasSkaits.isEmpty()
                                   ? QStringLiteral("kopsummas ieraksts bez darījumu pusēm")
                                   : QStringLiteral("kopsummas ieraksts (%1 darījumi) bez darījumu pusēm")
                                         .arg(e.partijasSkaits.left(10)));
            return atteikt(QStringLiteral("ieraksts bez darījuma otras puses"));
        }
        // With a single transaction the entry's booked amount counts. An entry of 100.00 EUR whose
        // transaction says 108.00 USD gives a line of 100.00, and the transaction's currency is
        // not checked.
        const bool viens = e.darijumi.size() == 1;
        for (const CamtDarijums& d : e.darijumi) {
            const QString s = viens ? e.summa->trimmed() : d.summa.value_or(QString()).trimmed();
            const QString apr = apraksts(e, &d, s, viens ? e.valuta : d.valuta);
            const auto atteiktDarijumu = [&](const QString& kapec) {
                izlaist(m_rez.atteiktas, k, d.rinda, kapec, apr);
            };
            // Tested first, so a returned payment does not become a line even when its party and
            // amount are in order.
            if (d.atgriezts) {
                atteiktDarijumu(d.atgriesanasIemesls.isEmpty()
                                    ? QStringLiteral("atgriezts maksājums (RtrInf)")
                                    : QStringLiteral("atgriezts maksājums (RtrInf, iemesls %1)")
                                          .arg(d.atgriesanasIemesls.left(10)));
                continue;
            }
            if (!otra(d).ir()) {
                atteiktDarijumu(QStringLiteral("darījumam nav otras puses"));
                continue;
            }
            // one transaction books the entry's amount; each of a batch its own
            std::optional<double> ds = summa;
            if (!viens) {
                if (!d.valuta.isEmpty() && d.valuta.compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0) {
                    atteiktDarijumu(
                        QStringLiteral("darījums valūtā \"%1\", grāmato tikai eiro").arg(d.valuta.left(10)));
                    continue;
                }
                // A batch transaction must carry its own amount; the entry's total is not used in
                // its place, since every line would then book the whole sum.
                ds = camtSumma(d.summa, iemesls);
                if (!ds) {
                    atteiktDarijumu(QStringLiteral("darījumam ") + iemesls);
                    continue;
                }
            }
            pievienot(veidotRindu(e, &d, kredits, *ds), k, d.rinda, apr);
        }
    }

    // Builds the line from data already checked and changes nothing else. Without a transaction
    // the party and payment details stay empty for the caller to fill.
    IzrakstaRinda veidotRindu(const CamtIeraksts& e, const CamtDarijums* d, bool kredits,
                              double summa) const {
        IzrakstaRinda r;
        r.piegadat = kredits ? QStringLiteral("F") : QStringLiteral("T");
        r.datums = e.datums;
        r.numurs = atsauce(e, d);
        r.summa = summa;
        if (d) {
            const CamtPuse& p = kredits ? d->dbtr : d->cdtr;
            r.klients = p.nosaukums;
            r.regNr = p.regNr;
            r.konts = p.konts;
            r.pamats = d->ustrd.join(QLatin1Char(' '));
            // The structured reference serves as payment details only when there is no free text.
            if (r.pamats.isEmpty()) r.pamats = d->cdtrRef;
        }
        return r;
    }

    // The last gate before the result: a line is added and counted here or left out as a card
    // settlement, so lines, their count and their sums stay in step.
    void pievienot(const IzrakstaRinda& r, IzrakstaKopsavilkums& k, int rindasNr, const QString& apr) {
        if (m_iz.bezKartem && r.konts.trimmed() == m_iz.kartesKonts.trimmed())
            return izlaist(m_rez.neizveletas, k, rindasNr, QStringLiteral("karšu norēķinu konta maksājums"),
                           apr);
        m_rez.rindas << r;
        // The sums use rounded amounts while the line keeps its own unrounded one.
        ++k.rindas;
        (r.piegadat == QLatin1String("F") ? k.rinduKredits : k.rinduDebets) += core::roundMoney(r.summa);
    }

    // Declared before the reader that uses it, so it is destroyed after it.
    QBuffer m_buferis;
    QXmlStreamReader m_x;
    const IzrakstaIzvele& m_iz;
    QString m_fails, m_ns;
    IzrakstaNolasijums& m_rez;
};

} // namespace

// Throws for a file that cannot be read as a statement; entries refused one by one do not throw
// but are listed in the result.
void LasitCamt(const QByteArray& dati, const IzrakstaIzvele& iz, const QString& fails,
               IzrakstaNolasijums& rez) {
    // a payment detail of any size inside a well-formed statement is refused before it is decoded
    core::checkOuterXmlRuns(dati, {fails, 0});
    CamtLasitajs(dati, iz, fails, rez).lasit();
}

// Puts the bank's figures and the read ones into one sentence so that a difference is easy to see,
// and says whether the former come from the bank's summary or were counted from the entries.
QString IzrakstaKopsavilkumaTeksts(const IzrakstaKopsavilkums& k) {
    QString nos = QStringLiteral("Izraksts");
    if (!k.izraksts.isEmpty()) nos += QLatin1Char(' ') + k.izraksts.left(35);
    if (!k.konts.isEmpty()) nos += QStringLiteral(", konts ") + k.konts.left(34);
    // The values are filled in the order of the place numbers, so the calls below must keep that
    // order; swapping two would put figures under the wrong words.
    return QStringLiteral("%1: %2 %3 ieraksti, kredīts %4 (%5), debets %6 (%7); nolasītas %8 rindas no %9 "
                          "ierakstiem, kredīts %10, debets %11; izlaisti %12")
        .arg(nos,
             k.bankasKopsavilkums ? QStringLiteral("pēc bankas kopsavilkuma") : QStringLiteral("izrakstā"))
        .arg(k.ieraksti)
        .arg(naudasTeksts(k.kredits))
        .arg(k.kreditIeraksti)
        .arg(naudasTeksts(k.debets))
        .arg(k.debetIeraksti)
        .arg(k.rindas)
        .arg(k.nolasitiIeraksti)
        .arg(naudasTeksts(k.rinduKredits), naudasTeksts(k.rinduDebets))
        .arg(k.izlaisti);
}
