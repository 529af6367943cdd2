#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace db {
class Connection;
class DataSet;
class Query;
} // namespace db
namespace office {
class XmlNode;
}

// The rows of one query as the template filler reads them.
struct FWordDati {
    QStringList lauki;
    QVector<QVector<QVariant>> rindas;

    int Lauks(const QString& nosaukums) const; // case-insensitive; -1 when missing
};
// The rows of a query as the filler reads them: reopened, read whole and closed again.
FWordDati FWordNolasit(db::Query& q);
// The rows of an open data set with its calculated fields, from its first row; it stands after the last.
FWordDati FWordNolasit(db::DataSet& d);

// Fills a .docx template with the rows of a query: placeholders in paragraphs, tables, headers and
// footers, the repeated paragraph block, template rows with their group rows. The result is written
// to a new file in the report folder (the template is never touched) and opened with the default
// program.
class TFWord {
public:
    TFWord();

    // Returns the path of the filled document; empty when nothing was made (the reason shown).
    QString MakeDOC(const QString& sablons, const QString& otrs, const FWordDati& dati);
    // The rows of a statement run on `c`.
    QString MakeDOC(db::Connection& c, const QString& sablons, const QString& otrs, const QString& sql);
    // The rows of the caller's query (its statement set): reopened, read whole and closed again.
    QString MakeDOC(const QString& sablons, const QString& otrs, db::Query& dati);

    // Rows for data tables after the first; when absent they take the main rows too.
    std::optional<FWordDati> Dati2;
    int DatuTabulas = 0;
    QChar DecimalaAtdalitajs; // of the numbers written into the document

    // Opens a finished document; tests replace it so nothing is started.
    static bool (*AtvertFailu)(const QString& cels);

    // The placeholder replacers over a text, for the current data row: the range replacer knows
    // every placeholder, the text replacer (repeated blocks) leaves FLM, FLD, DatLat and the
    // amounts in words as they stand. Values put in are never read again as placeholders.
    QString OleAizvietot(const QString& teksts);
    QString AizvietotTeksta(const QString& teksts);
    static QString NomainitKomatus(const QString& teksts);

    // For the replacers used on their own: the data and the row they read.
    void UzstaditDatus(const FWordDati& dati, int rinda = 0);

private:
    struct Konteksts;
    QString Aizvietot(const QString& teksts, bool range);
    QString ParseSeq(Konteksts& k, const QString& s, qsizetype& i, int stop);
    QString Lauks(Konteksts& k, const QString& nosaukums);
    QString Summa(const QString& lauks);
    QString Izsaukums(Konteksts& k, const QString& zime, const QString& a1, bool komats, const QString& a2);
    QString Skaitlis(double v) const;
    QString Teksts(const QVariant& v) const;
    const FWordDati& TabulasDati() const;

    void AizpilditDokumentu(office::XmlNode* body);
    void AizpilditTabulas(office::XmlNode* body);
    void AizvietotVisur(office::XmlNode* n);

    FWordDati m_dati;
    int m_rinda = 0;  // the row at which the main rows stand (== count: after the last)
    int m_rinda2 = 0; // the same for Dati2
    QString m_ieprGrupa;
};
