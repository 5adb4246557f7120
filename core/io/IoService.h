#pragma once

#include <asio/io_context.hpp>

// The context on which every socket of the I/O layer runs; its threads are started by IoLayerInit. Objects
// that hold sockets call it in their constructor, so the context outlives them at exit.
asio::io_context& IoContext();
