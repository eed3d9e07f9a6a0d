#pragma once

#include "app/AppState.h"
#include "app/LineFile.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The places the class overview reads, remembered in the data folder in a
// file of their own ("ClassPlaces"), which older versions never open. Paths
// can hold any character, so the file is UTF-8, one path a line.
QString ClassPlacesFileName();

// The places of the file's bytes, each once, in their order.
QStringList ParseClassPlaces(const QByteArray& bytes);

// The remembered places; none when the file is missing or cannot be read
// (status says which).
QStringList LoadClassPlaces(const AppState& state, LineFile::ReadStatus* status = nullptr);

// Returns false when the file could not be written; the old one then stays.
bool SaveClassPlaces(const AppState& state, const QStringList& places);

// The size the class overview window had when it was last closed, in a file
// of its own ("ClassOverviewSize": width and height in pixels on one line);
// an invalid size when there is none.
QString ClassOverviewSizeFileName();
QSize LoadClassOverviewSize(const AppState& state);
bool SaveClassOverviewSize(const AppState& state, const QSize& size);
