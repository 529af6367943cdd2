#include "documents/apmaksas/BankuLasitaji.h"

#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "platform/core/CodePage.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/core/Rounding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// A value that ends the reading: the message names the line.
struct LasitajaKluda {
    QString teksts;
};

QString izrakstaSkaitlis(const QString& t) {
    QString s = t;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.trimmed();
}

// Lines left out for their data: "N. rindā: reason".
class Atteikumi {
public:
    explicit Atteikumi(QStringList& saraksts) : m_s(saraksts) {}
    void operator()(int rinda, const QString& iemesls) {
        m_s << QStringLiteral("%1. rindā: %2").arg(rinda).arg(iemesls);
    }

private:
    QStringList& m_s;
};

// The amount of a line, or nullopt with the reason: a bank line pays a positive sum, so a missing,
// unreadable, negative or zero amount is never booked.
std::optional<double> izrakstaSumma(const std::optional<QString>& t, QString& iemesls) {
    const QString s = t ? izrakstaSkaitlis(*t) : QString();
    if (s.isEmpty()) {
        iemesls = QStringLiteral("nav summas");
        return std::nullopt;
    }
    const auto v = core::parseNumber(s);
    if (!v) {
        iemesls = QStringLiteral("summa \"%1\" nav skaitlis").arg(t->trimmed());
        return std::nullopt;
    }
    if (*v < 0) {
        iemesls = QStringLiteral("negatīva summa \"%1\"").arg(t->trimmed());
        return std::nullopt;
    }
    if (core::roundMoney(*v) == 0) {
        iemesls = QStringLiteral("nulles summa \"%1\"").arg(t->trimmed());
        return std::nullopt;
    }
    return v;
}

// Sets the line's amount; a line without a proper one is refused with its file line instead.
bool arSummu(IzrakstaRinda& r, const std::optional<QString>& t, int rinda, Atteikumi& atteikt) {
    QString iemesls;
    const auto s = izrakstaSumma(t, iemesls);
    if (!s) {
        atteikt(rinda, iemesls);
        return false;
    }
    r.summa = *s;
    return true;
}

QDate izrakstaDatums(const QString& t, int rinda) {
    const QDate d = core::parseDate(t);
    if (!d.isValid())
        throw LasitajaKluda{QStringLiteral("%1. rindā nepareizs datums \"%2\"").arg(rinda).arg(t)};
    return d;
}

QDate izrakstaISODatums(const QString& t, int rinda) {
    QDate d;
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        try {
            d = DatumsNoISO(t);
        } catch (const core::Error&) {
            // an impossible day (30 February) is a bad date like any other
        }
    }
    if (!d.isValid())
        throw LasitajaKluda{QStringLiteral("%1. rindā nepareizs datums \"%2\"").arg(rinda).arg(t)};
    return d;
}

// Splits the file's lines as SadalitXMLRindas does and gives, for each piece, the file line (from 1)
// it starts on, so messages name the line a user finds in the file. The pieces are the file's text
// cut and joined in order, so their lengths add up to their places in it.
QList<int> sadalitArRindam(QStringList& rindas) {
    QList<qsizetype> sakumi;
    qsizetype kopa = 0;
    for (const QString& l : rindas) {
        sakumi << kopa;
        kopa += l.size();
    }
    SadalitXMLRindas(rindas);
    QList<int> nr;
    nr.reserve(rindas.size());
    qsizetype poz = 0;
    for (const QString& g : rindas) {
        qsizetype s = 0;
        while (s < g.size() && g.at(s).isSpace())
            ++s;
        nr << int(std::upper_bound(sakumi.begin(), sakumi.end(), poz + s) - sakumi.begin());
        poz += g.size();
    }
    return nr;
}

// The text after the tag up to the next "<" of the same line; empty when the line lacks the tag.
QString pecTaga(const QString& rinda, const QString& tags) {
    return TekstsPecTaga(rinda, tags, QStringLiteral("<"));
}

QString pedejie10(const QString& t) {
    return t.size() > 10 ? t.right(10) : t;
}

// Values of a file loaded one byte per character, read as the UTF-8 they are.
QString noUtf8(const QString& t) {
    return QString::fromUtf8(core::toCp1257Total(t));
}

// ---- Swedbank LV CSV ----
QList<IzrakstaRinda> lasitSwedLV(const QStringList& rindas, const IzrakstaIzvele& iz, Atteikumi atteikt) {
    static const QString sep = QStringLiteral("\";\"");
    QList<IzrakstaRinda> rez;
    for (int nr = 0; nr < rindas.size(); ++nr) {
        const QString& rinda = rindas.at(nr);
        if (rinda.trimmed().isEmpty()) continue;
        const QStringList l = rinda.split(sep);
        const auto lauks = [&l](int n) { return n <= l.size() ? l.at(n - 1) : QString(); };
        const QString tips = lauks(10);
        if (tips == QLatin1String("AS") || tips == QLatin1String("K2") || tips == QLatin1String("LS"))
            continue;
        if (iz.atlase != 3 && tips != QLatin1String("INB") && tips != QLatin1String("IEM")) continue;
        IzrakstaRinda r;
        r.piegadat = lauks(8) == QLatin1String("D") ? QStringLiteral("T") : QStringLiteral("F");
        r.tips = tips;
        r.datums = izrakstaDatums(lauks(3), nr + 1);
        r.numurs = lauks(9).mid(8);
        const QStringList puse = lauks(4).split(QLatin1Char('|'));
        const auto apaks = [&puse](int n) { return n <= puse.size() ? puse.at(n - 1) : QString(); };
        QString vards = apaks(1);
        const qsizetype id = vards.indexOf(QLatin1String("/ID/"));
        if (id >= 0) {
            r.regNr = vards.mid(id + 4, 30);
            vards = vards.left(id);
        } else {
            r.regNr = apaks(2).mid(1);
        }
        r.klients = vards;
        QString konts = apaks(5);
        if (konts.isEmpty()) konts = apaks(4);
        if (konts.isEmpty()) konts = apaks(3);
        r.konts = konts.mid(1);
        // A payment-detail code names the client only as a whole entry: "code|client|project|".
        if (r.klients.isEmpty() && !tips.isEmpty() && iz.klientaNosaukums) {
            const QStringList ieraksti = iz.kodejumi.split(QLatin1Char('\n'));
            for (const QString& ier : ieraksti) {
                if (!ier.startsWith(tips + QLatin1Char('|'))) continue;
                const int klients =
                    int(core::toNumber(izrakstaSkaitlis(ier.section(QLatin1Char('|'), 1, 1)), 0));
                r.klients = iz.klientaNosaukums(klients);
                break;
            }
        }
        r.pamats = lauks(5);
        if (arSummu(r, lauks(6), nr + 1, atteikt)) rez << r;
    }
    return rez;
}

bool panemtPuse(int atlase, bool kredits) {
    // Choice 3 reads as choice 2: these formats mark no bank commissions.
    if (atlase == 0) return kredits;
    if (atlase == 1) return !kredits;
    return true;
}

// ---- FiDAViSta XML ----
QList<IzrakstaRinda> lasitFidaVista(const QStringList& rindas, const QList<int>& failaRindas, bool utf8,
                                    const IzrakstaIzvele& iz, Atteikumi atteikt) {
    QList<IzrakstaRinda> rez;
    QDate datums;
    QString numurs;
    const auto vertiba = [utf8](const QString& t) { return utf8 ? noUtf8(t) : t; };
    for (int i = 0; i < rindas.size(); ++i) {
        const QString& rinda = rindas.at(i);
        if (rinda.contains(QLatin1String("<BookDate>")))
            datums = izrakstaISODatums(pecTaga(rinda, QStringLiteral("<BookDate>")).left(10),
                                       failaRindas.value(i));
        if (rinda.contains(QLatin1String("<BankRef>"))) numurs = pecTaga(rinda, QStringLiteral("<BankRef>"));
        if (rinda.contains(QLatin1String("<DocNo>"))) numurs = pecTaga(rinda, QStringLiteral("<DocNo>"));
        const bool c = rinda.contains(QLatin1String("<CorD>C</CorD>"));
        const bool d = rinda.contains(QLatin1String("<CorD>D</CorD>"));
        if (!(c && panemtPuse(iz.atlase, true)) && !(d && panemtPuse(iz.atlase, false))) continue;
        IzrakstaRinda r;
        r.piegadat = c ? QStringLiteral("F") : QStringLiteral("T");
        r.datums = datums;
        r.numurs = pedejie10(numurs);
        const int rindasNr = failaRindas.value(i);
        std::optional<QString> summa;
        for (; i < rindas.size(); ++i) {
            const QString& l = rindas.at(i);
            if (l.contains(QLatin1String("</TrxSet>"))) break;
            if (l.contains(QLatin1String("<AccNo>"))) r.konts = pecTaga(l, QStringLiteral("<AccNo>"));
            if (l.contains(QLatin1String("<Name>"))) {
                r.klients = vertiba(pecTaga(l, QStringLiteral("<Name>")));
                if (i + 1 < rindas.size()) r.regNr = pecTaga(rindas.at(++i), QStringLiteral("<LegalId>"));
                break;
            }
            if (l.contains(QLatin1String("<PmtInfo>")))
                r.pamats = vertiba(pecTaga(l, QStringLiteral("<PmtInfo>")));
            if (l.contains(QLatin1String("<AccAmt>"))) summa = pecTaga(l, QStringLiteral("<AccAmt>"));
        }
        if (arSummu(r, summa, rindasNr, atteikt)) rez << r;
    }
    return rez;
}

// ---- RIB CSV ----
QList<IzrakstaRinda> lasitRIB(const QStringList& rindas, Atteikumi atteikt) {
    static const QString ienakosais = QStringLiteral("Ienākošais pārskaitījums");
    QList<IzrakstaRinda> rez;
    for (int nr = 0; nr < rindas.size(); ++nr) {
        const QString& rinda = rindas.at(nr);
        if (!rinda.contains(ienakosais)) continue;
        IzrakstaRinda r;
        const QString rest = rinda.mid(rinda.indexOf(QLatin1Char(',')) + 2);
        QString datums = rest.left(10);
        datums.replace(QLatin1Char('/'), QLatin1Char('.'));
        r.datums = izrakstaDatums(datums, nr + 1);
        QString atsauce = DalaNoTeksta(rest, 2, 1, QStringLiteral(",")).toString();
        const qsizetype iek = atsauce.indexOf(QLatin1Char('('));
        if (iek >= 0) {
            const qsizetype beig = atsauce.indexOf(QLatin1Char(')'), iek + 1);
            atsauce = atsauce.mid(iek + 1, beig < 0 ? -1 : beig - iek - 1);
        }
        r.numurs = atsauce.left(15);
        const qsizetype ap = rest.indexOf(ienakosais);
        QString d = ap < 0 ? QString() : rest.mid(ap + ienakosais.size());
        const qsizetype sk = d.indexOf(QLatin1Char(';'));
        r.klients = d.left(sk).trimmed();
        d = sk < 0 ? QString() : d.mid(sk + 1).trimmed();
        const qsizetype atst = d.indexOf(QLatin1Char(' '));
        r.regNr = d.left(atst);
        d = atst < 0 ? QString() : d.mid(atst + 1).trimmed();
        const qsizetype k = d.indexOf(QLatin1String("Konta Nr."));
        if (k >= 0) {
            const qsizetype sak = k + 10;
            const qsizetype beig = d.indexOf(QLatin1Char(' '), sak);
            r.konts = d.mid(sak, beig < 0 ? -1 : beig - sak);
            d = beig < 0 ? QString() : d.mid(beig + 1);
        }
        const qsizetype ped = d.indexOf(QLatin1Char('"'));
        QString info = d.left(ped);
        const qsizetype sw = info.indexOf(QLatin1String("(SWIFT "));
        if (sw >= 0) {
            const qsizetype beig = info.indexOf(QLatin1Char(')'), sw + 7);
            const QString kods = info.mid(sw + 7, beig < 0 ? -1 : beig - sw - 7);
            while (!kods.isEmpty() && info.contains(kods))
                info = info.mid(info.indexOf(kods) + kods.size()).trimmed();
        }
        r.pamats = info;
        std::optional<QString> summa;
        if (ped >= 0) {
            const QString t = d.mid(ped + 1);
            const qsizetype kom = t.indexOf(QLatin1Char(','), 2);
            summa = t.mid(2, kom < 0 ? -1 : kom - 1 - 2);
        }
        if (arSummu(r, summa, nr + 1, atteikt)) rez << r;
    }
    return rez;
}

// ---- DNB Estonia CSV ----
QList<IzrakstaRinda> lasitDNB(const QStringList& rindas, Atteikumi atteikt) {
    QList<IzrakstaRinda> rez;
    for (int nr = 0; nr < rindas.size(); ++nr) {
        const QStringList l = rindas.at(nr).split(QLatin1Char(';'));
        const auto lauks = [&l](int n) { return n <= l.size() ? l.at(n - 1) : QString(); };
        if (lauks(8) != QLatin1String("C")) continue;
        IzrakstaRinda r;
        r.datums = izrakstaDatums(lauks(3), nr + 1);
        r.numurs = QString::number(nr);
        r.konts = lauks(4);
        r.klients = lauks(5);
        r.pamats = lauks(12);
        QString summa = lauks(9);
        summa.replace(QLatin1Char(','), QLatin1Char('.'));
        summa.remove(QChar(0x00A0));
        summa.remove(QChar(0x0100));
        if (!core::parseNumber(summa))
            throw LasitajaKluda{QStringLiteral("%1. rindā nepareiza summa \"%2\"").arg(nr + 1).arg(lauks(9))};
        if (arSummu(r, summa, nr + 1, atteikt)) rez << r;
    }
    return rez;
}

// ---- ISO 20022 camt ----

// Read as XML by element path, whatever the layout, prefixes or blanks of the file: a statement
// (or several) of a version whose entry elements are read here, each booked entry becoming a line
// per transaction or a refused entry with its reason. Nothing is carried from one entry to the next.

struct CamtPuse {
    QString nosaukums, regNr, konts;
    bool ir() const { return !nosaukums.isEmpty() || !regNr.isEmpty() || !konts.isEmpty(); }
};

struct CamtDarijums {
    int rinda = 0;
    std::optional<QString> summa, darijumaSumma; // TxDtls/Amt, else AmtDtls/TxAmt/Amt
    QString valuta, darijumaValuta;
    QString e2e, txId, acctSvcrRef, cdtrRef;
    CamtPuse dbtr, cdtr;
    QStringList ustrd;
    bool atgriezts = false;
    QString atgriesanasIemesls;
};

struct CamtIeraksts {
    int rinda = 0;
    std::optional<QString> summa;
    QString valuta, puse, statuss, acctSvcrRef, papildInfo;
    bool atcelts = false;
    QDate datums;
    bool komisija = false; // the bank's transaction code names a fee or charge
    bool partija = false;
    QString partijasSkaits;
    std::vector<CamtDarijums> darijumi;
};

// Fees, charges and commissions among the sub-families of the bank transaction codes.
bool komisijasKods(const QString& k) {
    static const QStringList kodi{QStringLiteral("CHRG"), QStringLiteral("COMM"), QStringLiteral("FEES"),
                                  QStringLiteral("COMI"), QStringLiteral("COMT")};
    return kodi.contains(k);
}

// A bank's reference that says nothing.
bool irAtsauce(const QString& t) {
    return !t.isEmpty() && t.compare(QLatin1String("NOTPROVIDED"), Qt::CaseInsensitive) != 0;
}

QString naudasTeksts(double v) {
    return QString::number(core::roundMoney(v), 'f', 2);
}

// The amount of an entry or transaction, or nullopt with the reason: a bank line pays a positive sum
// within what a document can hold.
std::optional<double> camtSumma(const std::optional<QString>& t, QString& iemesls) {
    const QString s = t ? t->trimmed() : QString();
    if (s.isEmpty()) {
        iemesls = QStringLiteral("nav summas");
        return std::nullopt;
    }
    const auto v = core::parseOuterNumber(s, core::kPointFormat);
    if (!v) {
        iemesls = QStringLiteral("summa \"%1\" nav skaitlis").arg(s.left(40));
        return std::nullopt;
    }
    if (*v < 0) {
        iemesls = QStringLiteral("negatīva summa \"%1\"").arg(s);
        return std::nullopt;
    }
    const double robeza = core::outerNumberBound(core::OuterNumber::Sum);
    if (*v > robeza) {
        iemesls =
            QStringLiteral("summa %1 ir ārpus pieļaujamā (līdz %2)").arg(s, QString::number(robeza, 'f', 0));
        return std::nullopt;
    }
    if (core::roundMoney(*v) == 0) {
        iemesls = QStringLiteral("nulles summa \"%1\"").arg(s);
        return std::nullopt;
    }
    return v;
}

class CamtLasitajs {
public:
    CamtLasitajs(const QByteArray& dati, const IzrakstaIzvele& iz, const QString& fails,
                 IzrakstaNolasijums& rez)
        : m_iz(iz), m_fails(fails), m_rez(rez) {
        // read through a device, so the reader decodes the file piece by piece
        m_buferis.setData(dati);
        m_buferis.open(QIODevice::ReadOnly);
        m_x.setDevice(&m_buferis);
    }

    void lasit() {
        QString sakne, saknesNs;
        bool atrasts = false;
        // A statement stands as the root Document or inside a transport envelope beside its AppHdr.
        while (!m_x.atEnd()) {
            if (m_x.readNext() != QXmlStreamReader::StartElement) continue;
            if (sakne.isEmpty()) {
                sakne = m_x.name().toString();
                saknesNs = m_x.namespaceUri().toString();
            }
            if (m_x.name() == QLatin1String("Document")) {
                dokuments();
                atrasts = true;
            } else if (m_x.name() == QLatin1String("AppHdr")) {
                m_x.skipCurrentElement();
            }
        }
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
                              .arg(elements, ns));
    }

    // The next child element of the message's own namespace; others (supplementary data) are skipped.
    bool berns() {
        while (m_x.readNextStartElement()) {
            if (m_x.namespaceUri() == m_ns) return true;
            m_x.skipCurrentElement();
        }
        return false;
    }
    bool ir(const char* nosaukums) const { return m_x.name() == QLatin1String(nosaukums); }
    QString teksts() { return m_x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(); }
    int rinda() const { return int(m_x.lineNumber()); }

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
        if (!kopskaits) k.ieraksti = k.kreditIeraksti + k.debetIeraksti;
        return k;
    }

    // An account: its IBAN, else the bank's own number.
    QString konts() {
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
        while (berns()) {
            if (ir("Nm")) {
                p.nosaukums = teksts();
            } else if (ir("Pty") && arPty) {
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

    void ieraksts(IzrakstaKopsavilkums& k, IzrakstaKopsavilkums& saskaitits) {
        CamtIeraksts e;
        e.rinda = rinda();
        while (berns()) {
            if (ir("Amt")) {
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
        if (m_x.hasError()) return; // the file is refused whole
        QString nevajag;
        const std::optional<double> s = camtSumma(e.summa, nevajag);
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
        if (k.rindas > bija) ++k.nolasitiIeraksti;
    }

    QDate gramatosanasDatums() {
        QDate d;
        while (berns()) {
            const bool dt = ir("Dt"), laiks = ir("DtTm");
            if (!dt && !laiks) {
                m_x.skipCurrentElement();
                continue;
            }
            const QString t = teksts();
            const core::OuterPlace vieta{m_fails, rinda()};
            // a date-time gives its date as the bank wrote it
            const bool arLaiku = laiks && t.size() > 10 && t.at(10) == QLatin1Char('T');
            d = core::outerDate(arLaiku ? t.left(10) : t, vieta, QStringLiteral("grāmatošanas datums"),
                                u"yyyy-MM-dd");
        }
        return d;
    }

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
        if (!d.summa) {
            d.summa = d.darijumaSumma;
            d.valuta = d.darijumaValuta;
        }
        return d;
    }

    // The line's reference: the bank's own of the entry (its last ten characters), else the
    // transaction's end-to-end one, its id, the creditor's structured reference.
    static QString atsauce(const CamtIeraksts& e, const CamtDarijums* d) {
        if (irAtsauce(e.acctSvcrRef)) return pedejie10(e.acctSvcrRef);
        if (!d) return QString();
        if (irAtsauce(d->acctSvcrRef)) return pedejie10(d->acctSvcrRef);
        for (const QString* t : {&d->e2e, &d->txId, &d->cdtrRef})
            if (irAtsauce(*t)) return *t;
        return QString();
    }

    // How a left-out entry is known in the file: date, side and amount, party, reference.
    static QString apraksts(const CamtIeraksts& e, const CamtDarijums* d, const QString& summa,
                            const QString& valuta) {
        QStringList a;
        if (e.datums.isValid()) a << e.datums.toString(QStringLiteral("dd.MM.yyyy"));
        const QString puse = e.puse == QLatin1String("CRDT")   ? QStringLiteral("kredīts")
                             : e.puse == QLatin1String("DBIT") ? QStringLiteral("debets")
                                                               : QString();
        const QString s = (summa + QLatin1Char(' ') + valuta).trimmed();
        if (!puse.isEmpty() || !s.isEmpty()) a << (puse + QLatin1Char(' ') + s).trimmed();
        if (d) {
            const CamtPuse& p = e.puse == QLatin1String("DBIT") ? d->cdtr : d->dbtr;
            if (!p.nosaukums.isEmpty()) a << p.nosaukums.left(60);
        }
        const QString ats = atsauce(e, d);
        if (!ats.isEmpty()) a << ats;
        return a.join(QStringLiteral(", "));
    }

    void izlaist(QStringList& kur, IzrakstaKopsavilkums& k, int rinda, const QString& iemesls,
                 const QString& apr) {
        kur << (apr.isEmpty() ? QStringLiteral("%1. rindā: %2").arg(rinda).arg(iemesls)
                              : QStringLiteral("%1. rindā: %2; %3").arg(rinda).arg(iemesls, apr));
        ++k.izlaisti;
    }

    void apstradat(const CamtIeraksts& e, IzrakstaKopsavilkums& k) {
        const QString ieraksta = apraksts(e, nullptr, e.summa.value_or(QString()).trimmed(), e.valuta);
        const auto atteikt = [&](const QString& iemesls) {
            izlaist(m_rez.atteiktas, k, e.rinda, iemesls, ieraksta);
        };
        const bool kredits = e.puse == QLatin1String("CRDT");
        if (!kredits && e.puse != QLatin1String("DBIT"))
            return atteikt(QStringLiteral("nav norādīts, vai tas ir kredīts vai debets (CdtDbtInd \"%1\")")
                               .arg(e.puse.left(10)));
        if (!panemtPuse(m_iz.atlase, kredits))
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
        if (e.valuta.compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0)
            return atteikt(
                QStringLiteral("ieraksts valūtā \"%1\", grāmato tikai eiro").arg(e.valuta.left(10)));
        if (!e.datums.isValid()) return atteikt(QStringLiteral("nav grāmatošanas datuma"));
        const auto otra = [kredits](const CamtDarijums& d) -> const CamtPuse& {
            return kredits ? d.dbtr : d.cdtr;
        };
        bool arPusem = false;
        for (const CamtDarijums& d : e.darijumi)
            arPusem = arPusem || otra(d).ir();
        if (!arPusem) {
            // a fee comes in as a line only when the clerk asks for bank commissions
            if (e.komisija && m_iz.atlase == 3) {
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
        const bool viens = e.darijumi.size() == 1;
        for (const CamtDarijums& d : e.darijumi) {
            const QString s = viens ? e.summa->trimmed() : d.summa.value_or(QString()).trimmed();
            const QString apr = apraksts(e, &d, s, viens ? e.valuta : d.valuta);
            const auto atteiktDarijumu = [&](const QString& kapec) {
                izlaist(m_rez.atteiktas, k, d.rinda, kapec, apr);
            };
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
                ds = camtSumma(d.summa, iemesls);
                if (!ds) {
                    atteiktDarijumu(QStringLiteral("darījumam ") + iemesls);
                    continue;
                }
            }
            pievienot(veidotRindu(e, &d, kredits, *ds), k, d.rinda, apr);
        }
    }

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
            if (r.pamats.isEmpty()) r.pamats = d->cdtrRef;
        }
        return r;
    }

    void pievienot(const IzrakstaRinda& r, IzrakstaKopsavilkums& k, int rindasNr, const QString& apr) {
        if (m_iz.bezKartem && r.konts.trimmed() == m_iz.kartesKonts.trimmed())
            return izlaist(m_rez.neizveletas, k, rindasNr, QStringLiteral("karšu norēķinu konta maksājums"),
                           apr);
        m_rez.rindas << r;
        ++k.rindas;
        (r.piegadat == QLatin1String("F") ? k.rinduKredits : k.rinduDebets) += core::roundMoney(r.summa);
    }

    QBuffer m_buferis;
    QXmlStreamReader m_x;
    const IzrakstaIzvele& m_iz;
    QString m_fails, m_ns;
    IzrakstaNolasijums& m_rez;
};

// ---- Swedbank factoring XML ----
// Each element must stand on one line with its tags; a buyer's name, code and invoices are read inside
// its own Res_Buyer block, up to the line holding the block's closing tag (or the next block).
QList<IzrakstaRinda> lasitFaktoringu(const QStringList& rindas, Atteikumi atteikt) {
    QList<IzrakstaRinda> rez;
    const QString numurs = XMLElementaTeksts(rindas, QStringLiteral("PmtNr"), 1);
    // An unreadable payment date leaves the empty date, as the bank's own service does.
    const QDate datums = core::parseDate(XMLElementaTeksts(rindas, QStringLiteral("PmtDate"), 1));
    QList<qsizetype> bloki;
    for (qsizetype i = 0; i < rindas.size(); ++i)
        if (rindas.at(i).contains(QLatin1String("<Res_Buyer>"))) bloki << i;
    const auto vertiba = [](const QString& l, const QString& tags) {
        const QString atv = QLatin1Char('<') + tags + QLatin1Char('>');
        return l.contains(atv) ? std::optional<QString>(TekstsPecTaga(l, atv, QStringLiteral("</")))
                               : std::nullopt;
    };
    for (qsizetype b = 0; b < bloki.size(); ++b) {
        const qsizetype beigas = b + 1 < bloki.size() ? bloki.at(b + 1) : rindas.size();
        QString vards, regNr;
        QStringList summas, numuri, datumi;
        QList<int> summuRindas;
        for (qsizetype i = bloki.at(b); i < beigas; ++i) {
            const QString& l = rindas.at(i);
            if (l.contains(QLatin1String("</Res_Buyer>"))) break;
            if (const auto v = vertiba(l, QStringLiteral("InvBuyerName")); v && vards.isEmpty()) vards = *v;
            if (const auto v = vertiba(l, QStringLiteral("BUYER_REG_NO")); v && regNr.isEmpty()) regNr = *v;
            if (const auto v = vertiba(l, QStringLiteral("InvAmtPaid"))) {
                summas << *v;
                summuRindas << int(i + 1);
            }
            if (const auto v = vertiba(l, QStringLiteral("InvNo"))) numuri << *v;
            if (const auto v = vertiba(l, QStringLiteral("InvDate"))) datumi << *v;
        }
        if (vards.isEmpty()) break;
        for (qsizetype m = 0; m < summas.size() && !summas.at(m).isEmpty(); ++m) {
            // an invoice with nothing paid is no payment; a paid amount that is not one is told
            const auto nulle = core::parseNumber(izrakstaSkaitlis(summas.at(m)));
            if (nulle && core::roundMoney(*nulle) == 0) continue;
            QString iemesls;
            const auto summa = izrakstaSumma(summas.at(m), iemesls);
            if (!summa) {
                atteikt(summuRindas.at(m), iemesls);
                continue;
            }
            const double s = *summa;
            IzrakstaRinda r;
            r.piegadat = QStringLiteral("F");
            r.datums = datums;
            r.numurs = numurs;
            r.summa = s;
            r.klients = vards;
            r.regNr = regNr;
            r.pamats = numuri.value(m) + QStringLiteral(" - ") + datumi.value(m);
            r.quivoExport = QStringLiteral("T");
            rez << r;
        }
    }
    return rez;
}

} // namespace

void ApgrieztIzrakstaRindu(IzrakstaRinda& r) {
    r.numurs.truncate(20);
    r.konts.truncate(30);
    r.klients.truncate(100);
    r.regNr.truncate(30);
    r.pamats.truncate(200);
    r.tips.truncate(30);
    r.klientuRinda.truncate(200);
    r.rekini.truncate(200);
    for (QString* k : {&r.debets, &r.kredits, &r.debetsPvn, &r.kreditsPvn})
        k->truncate(10);
}

QStringList IzrakstaRindas(const QByteArray& dati, bool* arZimi) {
    QString teksts;
    bool zime = true;
    if (dati.startsWith("\xEF\xBB\xBF"))
        teksts = QString::fromUtf8(dati.mid(3));
    else if (dati.startsWith("\xFF\xFE") || dati.startsWith("\xFE\xFF"))
        teksts = QStringDecoder(QStringDecoder::Utf16)(dati);
    else {
        teksts = core::fromCp1257Total(dati);
        zime = false;
    }
    if (arZimi) *arZimi = zime;
    teksts.remove(QLatin1Char('\r'));
    QStringList rindas = teksts.split(QLatin1Char('\n'));
    if (!rindas.isEmpty() && rindas.last().isEmpty()) rindas.removeLast();
    return rindas;
}

QString IzrakstaIzvelesKluda(IzrakstaFormats f, const IzrakstaIzvele& iz) {
    if (f == IzrakstaFormats::SwedLV && iz.atlase == 1)
        return QStringLiteral("Swedbank LV izrakstā izejošās apmaksas atsevišķi neatlasa: izvēlieties "
                              "\"Ienākošās un izejošās\" !!!");
    if (f == IzrakstaFormats::ISO && iz.bezKartem && iz.kartesKonts.trimmed().isEmpty())
        return QStringLiteral("Nav ievadīts ienākošo karšu konts !!!");
    return QString();
}

IzrakstaNolasijums LasitIzrakstu(IzrakstaFormats f, const QByteArray& dati, const IzrakstaIzvele& iz,
                                 const QString& fails) {
    IzrakstaNolasijums rez;
    rez.kluda = IzrakstaIzvelesKluda(f, iz);
    if (!rez.kluda.isEmpty()) return rez;
    bool arZimi = false;
    // the XML reader decodes the file itself
    QStringList rindas = f == IzrakstaFormats::ISO ? QStringList() : IzrakstaRindas(dati, &arZimi);
    const Atteikumi atteikt(rez.atteiktas);
    try {
        switch (f) {
        case IzrakstaFormats::SwedLV:
            rez.rindas = lasitSwedLV(rindas, iz, atteikt);
            break;
        case IzrakstaFormats::FidaVista: {
            const bool utf8 =
                !arZimi && !rindas.isEmpty() && rindas.first().toUpper().contains(QLatin1String("UTF-8"));
            const QList<int> nr = sadalitArRindam(rindas);
            rez.rindas = lasitFidaVista(rindas, nr, utf8, iz, atteikt);
            break;
        }
        case IzrakstaFormats::RIB:
            rez.rindas = lasitRIB(rindas, atteikt);
            break;
        case IzrakstaFormats::DNBIgaunija:
            rez.rindas = lasitDNB(rindas, atteikt);
            break;
        case IzrakstaFormats::ISO:
            CamtLasitajs(dati, iz, fails, rez).lasit();
            break;
        case IzrakstaFormats::SwedFaktorings:
            rez.rindas = lasitFaktoringu(rindas, atteikt);
            break;
        }
    } catch (const core::Error& e) {
        // the kit's messages name the file and the line themselves
        rez.rindas.clear();
        rez.atteiktas.clear();
        rez.neizveletas.clear();
        rez.izraksti.clear();
        rez.kluda = e.message();
        return rez;
    } catch (const LasitajaKluda& k) {
        rez.rindas.clear();
        rez.atteiktas.clear();
        rez.kluda = QStringLiteral("Failu \"%1\" nevar nolasīt: %2 !!!").arg(fails, k.teksts);
        return rez;
    } catch (const std::exception& e) {
        // whatever else a strange file trips over, the window gets a message, not the exception
        rez.rindas.clear();
        rez.atteiktas.clear();
        rez.kluda =
            QStringLiteral("Failu \"%1\" nevar nolasīt: %2 !!!").arg(fails, QString::fromUtf8(e.what()));
        return rez;
    }
    if (rez.rindas.isEmpty()) {
        rez.kluda = QStringLiteral("Failā \"%1\" nav neviena izvēlētā maksājuma !!!").arg(fails);
        if (!rez.atteiktas.isEmpty()) rez.kluda += QLatin1Char('\n') + IzrakstaAtteikumi(rez, fails);
        return rez;
    }
    for (IzrakstaRinda& r : rez.rindas)
        ApgrieztIzrakstaRindu(r);
    return rez;
}

QString IzrakstaKopsavilkumaTeksts(const IzrakstaKopsavilkums& k) {
    QString nos = QStringLiteral("Izraksts");
    if (!k.izraksts.isEmpty()) nos += QLatin1Char(' ') + k.izraksts.left(35);
    if (!k.konts.isEmpty()) nos += QStringLiteral(", konts ") + k.konts.left(34);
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

QString IzrakstaAtteikumi(const IzrakstaNolasijums& n, const QString& fails) {
    if (n.atteiktas.isEmpty()) return QString();
    return QStringLiteral("Failā \"%1\" netiek grāmatotas šīs rindas:\n").arg(fails) +
           n.atteiktas.join(QLatin1Char('\n'));
}

IzrakstaNolasijums LasitIzrakstaFailu(IzrakstaFormats f, const QString& cels, const IzrakstaIzvele& iz) {
    const QString vards = QFileInfo(cels).fileName();
    QFile fails(cels);
    if (cels.isEmpty() || !QFileInfo(cels).isFile() || !fails.open(QIODevice::ReadOnly)) {
        IzrakstaNolasijums rez;
        rez.kluda = QStringLiteral("Failu \"%1\" nevar atvērt !!!").arg(cels.isEmpty() ? vards : cels);
        return rez;
    }
    if (const QString liels = core::outerFileSizeError(cels, fails.size(), core::OuterFile::BankStatement);
        !liels.isEmpty()) {
        IzrakstaNolasijums rez;
        rez.kluda = liels;
        return rez;
    }
    return LasitIzrakstu(f, fails.readAll(), iz, vards);
}
