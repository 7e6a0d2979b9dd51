#pragma once

namespace engine {

// What the services platform's check of its own libraries found.
enum class DependencyStatus { Available, Unavailable };

}  // namespace engine
