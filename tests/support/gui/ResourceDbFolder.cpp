#include "support/gui/ResourceDbFolder.h"

#include "store/ResourceDatabaseCreator.h"

CResourceDbFolder::CResourceDbFolder() : current_(folder.Path())
{
    PrepareResourceDatabase(DatabasePath());
}
