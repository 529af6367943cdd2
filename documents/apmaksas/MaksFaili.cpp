#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "documents/apmaksas/MaksUzdevumi.h"
#include "platform/core/Rounding.h"

namespace {

QString summaPunkts(double x) {
    return QString::number(core::roundMoney(x), 'f', 2);
}

// Lines indented two blanks a step, each ending in CR LF.
class XmlRindas {
public:
    void rinda(int solis, const QString& t) {
        m_t += QString(solis * 2, QLatin1Char(' ')) + t + QStringLiteral("\r\n");
    }
    void lapa(int solis, const QString& tags, const QString& vertiba) {
        rinda(solis, QLatin1Char('<') + tags + QLatin1Char('>') + FailaVertiba(vertiba, true) +
                         QStringLiteral("</") + tags.section(QLatin1Char(' '), 0, 0) + QLatin1Char('>'));
    }
    void sakt(int solis, const QString& tags) { rinda(solis, QLatin1Char('<') + tags + QLatin1Char('>')); }
    void beigt(int solis, const QString& tags) {
        rinda(solis, QStringLiteral("</") + tags + QLatin1Char('>'));
    }
    QByteArray utf8ArZimi() const { return QByteArrayLiteral("\xEF\xBB\xBF") + m_t.toUtf8(); }

private:
    QString m_t;
};

// The bank code is the second field of the account item, trimmed.
QString bic(const QString& kods) {
    return kods.trimmed();
}

} // namespace

QString FailaVertiba(const QString& teksts, bool xml) {
    QString t = teksts;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return xml ? t.toHtmlEscaped() : t;
}

QByteArray Pain001Fails(const QList<MaksUzdevums>& u, const MaksFailaVide& v) {
    double kontrole = 0;
    for (const MaksUzdevums& m : u)
        kontrole += core::roundMoney(m.summa);
    XmlRindas x;
    x.rinda(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    x.sakt(0, QStringLiteral("Document xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\""));
    x.sakt(1, QStringLiteral("CstmrCdtTrfInitn"));
    x.sakt(2, QStringLiteral("GrpHdr"));
    x.lapa(3, QStringLiteral("MsgId"), v.zinojumaId.left(35));
    x.lapa(3, QStringLiteral("CreDtTm"), v.tagad.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    x.lapa(3, QStringLiteral("NbOfTxs"), QString::number(u.size()));
    x.lapa(3, QStringLiteral("CtrlSum"), summaPunkts(kontrole));
    x.sakt(3, QStringLiteral("InitgPty"));
    x.lapa(4, QStringLiteral("Nm"), v.firma.nosaukums.left(140));
    x.sakt(4, QStringLiteral("Id"));
    x.sakt(5, QStringLiteral("OrgId"));
    x.sakt(6, QStringLiteral("Othr"));
    x.lapa(7, QStringLiteral("Id"), v.firma.regNr.left(35));
    x.beigt(6, QStringLiteral("Othr"));
    x.beigt(5, QStringLiteral("OrgId"));
    x.beigt(4, QStringLiteral("Id"));
    x.beigt(3, QStringLiteral("InitgPty"));
    x.beigt(2, QStringLiteral("GrpHdr"));
    for (const MaksUzdevums& m : u) {
        const QString nr = m.numurs.trimmed().left(35);
        x.sakt(2, QStringLiteral("PmtInf"));
        x.lapa(3, QStringLiteral("PmtInfId"), nr);
        x.lapa(3, QStringLiteral("PmtMtd"), QStringLiteral("TRF"));
        x.lapa(3, QStringLiteral("ReqdExctnDt"), DatumsTeksts(v.tagad.date()));
        x.sakt(3, QStringLiteral("Dbtr"));
        x.lapa(4, QStringLiteral("Nm"), v.firma.nosaukums.left(140));
        x.sakt(4, QStringLiteral("Id"));
        x.sakt(5, QStringLiteral("OrgId"));
        x.sakt(6, QStringLiteral("Othr"));
        x.lapa(7, QStringLiteral("Id"), v.firma.regNr.left(35));
        x.sakt(7, QStringLiteral("SchmeNm"));
        x.lapa(8, QStringLiteral("Cd"), QStringLiteral("TXID"));
        x.beigt(7, QStringLiteral("SchmeNm"));
        x.beigt(6, QStringLiteral("Othr"));
        x.beigt(5, QStringLiteral("OrgId"));
        x.beigt(4, QStringLiteral("Id"));
        x.beigt(3, QStringLiteral("Dbtr"));
        x.sakt(3, QStringLiteral("DbtrAcct"));
        x.sakt(4, QStringLiteral("Id"));
        x.lapa(5, QStringLiteral("IBAN"), v.konts.konts);
        x.beigt(4, QStringLiteral("Id"));
        x.beigt(3, QStringLiteral("DbtrAcct"));
        x.sakt(3, QStringLiteral("DbtrAgt"));
        x.sakt(4, QStringLiteral("FinInstnId"));
        x.lapa(5, QStringLiteral("BIC"), bic(v.konts.kods));
        x.beigt(4, QStringLiteral("FinInstnId"));
        x.beigt(3, QStringLiteral("DbtrAgt"));
        x.sakt(3, QStringLiteral("CdtTrfTxInf"));
        x.sakt(4, QStringLiteral("PmtId"));
        x.lapa(5, QStringLiteral("InstrId"), nr);
        x.lapa(5, QStringLiteral("EndToEndId"), QStringLiteral("323009"));
        x.beigt(4, QStringLiteral("PmtId"));
        x.sakt(4, QStringLiteral("Amt"));
        const QString ccy =
            m.valuta.trimmed().isEmpty() ? QStringLiteral("EUR") : m.valuta.trimmed().toUpper();
        x.lapa(5, QStringLiteral("InstdAmt Ccy=\"%1\"").arg(FailaVertiba(ccy, true)), summaPunkts(m.summa));
        x.beigt(4, QStringLiteral("Amt"));
        x.sakt(4, QStringLiteral("CdtrAgt"));
        x.sakt(5, QStringLiteral("FinInstnId"));
        x.lapa(6, QStringLiteral("BIC"), m.bankasKods.trimmed().left(11));
        x.beigt(5, QStringLiteral("FinInstnId"));
        x.beigt(4, QStringLiteral("CdtrAgt"));
        x.sakt(4, QStringLiteral("Cdtr"));
        x.lapa(4, QStringLiteral("Nm"), AizvietotSpeczimes(m.klients).left(140));
        x.sakt(4, QStringLiteral("PstlAdr"));
        x.lapa(5, QStringLiteral("Ctry"),
               m.valstsKods.isEmpty() ? QStringLiteral("LV") : m.valstsKods.left(2));
        x.lapa(5, QStringLiteral("AdrLine"),
               m.adrese.isEmpty() ? QStringLiteral("Nav") : AizvietotSpeczimes(m.adrese).left(70));
        x.beigt(4, QStringLiteral("PstlAdr"));
        x.beigt(4, QStringLiteral("Cdtr"));
        x.sakt(4, QStringLiteral("CdtrAcct"));
        x.sakt(4, QStringLiteral("Id"));
        x.lapa(5, QStringLiteral("IBAN"), m.konts);
        x.beigt(4, QStringLiteral("Id"));
        x.beigt(4, QStringLiteral("CdtrAcct"));
        x.sakt(4, QStringLiteral("RgltryRptg"));
        x.beigt(4, QStringLiteral("RgltryRptg"));
        x.sakt(4, QStringLiteral("RmtInf"));
        x.lapa(5, QStringLiteral("Ustrd"), AizvietotSpeczimes(m.pamats).trimmed().left(140));
        x.beigt(4, QStringLiteral("RmtInf"));
        x.beigt(3, QStringLiteral("CdtTrfTxInf"));
        x.beigt(2, QStringLiteral("PmtInf"));
    }
    x.beigt(1, QStringLiteral("CstmrCdtTrfInitn"));
    x.beigt(0, QStringLiteral("Document"));
    return x.utf8ArZimi();
}
