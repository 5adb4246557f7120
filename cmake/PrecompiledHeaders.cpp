// The translation unit that compiles the precompiled headers of its kind of target.
