#pragma once
#include "platform/office/DbfFile.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Writes rows into a dBASE III table file (code page 1257), one record per InsertLine.
// Kinds: 1 text (its length, 255 when none), 3 whole number, 6 number, 11 date.
class TDBFExport {
public:
    explicit TDBFExport(const QString& faila);
    ~TDBFExport();
    TDBFExport(const TDBFExport&) = delete;
    TDBFExport& operator=(const TDBFExport&) = delete;

    static constexpr int MaxKolonnas = 1000;

    bool AddColumn(const QString& kolonna, int veids, int garums);
    bool SetValue(const QString& kolonna, const QString& vertiba);
    // Writes one record; a record that cannot be written is reported and left out.
    // Throws core::Error when the table itself cannot be created.
    void InsertLine();
    void Close();

    static QString CleanName(const QString& nosaukums);
    QString FailaNosaukums() const { return m_fails; }
    const QStringList& Bridinajumi() const { return m_bridinajumi; }

private:
    struct Kolonna {
        QString nosaukums;
        QString vertiba;
        int veids = 1;
        int garums = 0;
    };
    QString m_fails;
    QString m_tabula;
    bool m_tabulasKarogs = false;
    bool m_nevarDzest = false;
    QVector<Kolonna> m_kolonnas;
    office::DbfFile m_dbf;
    QStringList m_bridinajumi;
};
